// The password dialog against the simulator: which old passwords open the
// record, what goes back into it, and what any answer or none does.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "link/form_write_password.h"
#include "link_fixture.h"

using comm::Bytes;
using sim::Fault_Kind;

namespace {

constexpr int kRecord = 0x3DF0;
const Bytes kRadioOwn = {0xA1, 0xA2, 0xA3, 0xA4};  // record bytes 12..15

// A password slot as the radio keeps it: the text, blanks after it.
Bytes Slot(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.resize(6, 0x20);
    return b;
}
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class PassWord_Test : public Link_Test {
protected:
    void Put_Record(const Bytes& user, const Bytes& super) {
        const Bytes r = Cat(Cat(user, super), kRadioOwn);
        std::copy(r.begin(), r.end(), radio.memory.begin() + kRecord);
    }
    Bytes Record() const { return Bytes(radio.memory.begin() + kRecord, radio.memory.begin() + kRecord + 16); }
    // A fresh dialog, the three boxes typed, Modify pressed, the exchange run.
    Form_Write_PassWord& Modify(const std::string& old_pw, const std::string& new1, const std::string& new2) {
        dlg = std::make_unique<Form_Write_PassWord>();
        dlg->show();
        QTest::keyClicks(dlg->Text_Old_PassWord, QString::fromStdString(old_pw));
        QTest::keyClicks(dlg->Text_New_Password_1, QString::fromStdString(new1));
        QTest::keyClicks(dlg->Text_New_PassWord_2, QString::fromStdString(new2));
        QTest::mouseClick(dlg->Command_Write, Qt::LeftButton);
        Run(dlg->engine());
        return *dlg;
    }

    std::unique_ptr<Form_Write_PassWord> dlg;
};

TEST_F(PassWord_Test, CaptionsInBothLanguages) {
    Form_Write_PassWord eng;
    EXPECT_EQ(eng.windowTitle().toStdString(), "Modify PassWord");
    EXPECT_EQ(eng.Label_New_PassWord_2->text().toStdString(), "Confirm PassWord");
    EXPECT_EQ(eng.Command_Write->text().toStdString(), "Modify");
    EXPECT_EQ(eng.Command_Cancel->text().toStdString(), "Close");
    Lang_Chn = true;
    Form_Write_PassWord chn;
    EXPECT_EQ(chn.windowTitle().toStdString(), "修改密码");
    EXPECT_EQ(chn.Label_old_PassWord->text().toStdString(), "原密码");
    EXPECT_EQ(chn.Command_Cancel->text().toStdString(), "关闭");
}

TEST_F(PassWord_Test, AcceptedOldPasswordWritesTheNewOneAndKeepsTheRestOfTheRecord) {
    struct Case {
        const char* name;
        Bytes user, super;
        std::string old_pw, new_pw;
    } cases[] = {
        {"user password", Slot("123456"), Slot("999999"), "123456", "ABC"},
        {"shorter user password", Slot("12"), Slot("999999"), "12", "654321"},
        {"super password", Slot("123456"), Slot("SUPER1"), "SUPER1", "1"},
        {"empty slot of blanks", Slot(""), Slot("999999"), "any", "777"},
        {"erased slot", Bytes(6, 0xFF), Slot("999999"), "", "7 7"},
        {"two empty new boxes", Slot("123456"), Slot("999999"), "123456", ""},
    };
    for (const auto& c : cases) {
        Put_Record(c.user, c.super);
        radio.clear_transcript();
        msgs.clear();
        const int ends = radio.end_bytes();
        Form_Write_PassWord& d = Modify(c.old_pw, c.new_pw, c.new_pw);
        EXPECT_EQ(Record(), Cat(Cat(Slot(c.new_pw), c.super), kRadioOwn)) << c.name;
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"PassWord Modify Success ! "}) << c.name;
        EXPECT_EQ(msgs.messages()[0].title, "Operate Prompt") << c.name;
        const auto frames = Sent(comm::Write_Cmd);
        ASSERT_EQ(frames.size(), 1u) << c.name;
        EXPECT_EQ(frames[0].size(), 20u) << c.name;
        EXPECT_EQ(radio.end_bytes(), ends + 1) << c.name;
        EXPECT_EQ(radio.transcript().back().bytes, Bytes{comm::End_Byte}) << c.name;
        EXPECT_TRUE(d.Text_Old_PassWord->text().isEmpty()) << c.name;
        EXPECT_FALSE(d.isVisible()) << c.name;  // closed itself half a second later
        EXPECT_FALSE(d.engine().MSC().isOpen()) << c.name;
    }
    EXPECT_EQ(Status_Get(Panel_Model), "");  // the dialog shows no identity
}

TEST_F(PassWord_Test, WrongOldPasswordSendsOnlyTheEndByteAndWritesNothing) {
    struct Case {
        const char* name;
        Bytes user;
        std::string old_pw;
    } cases[] = {
        {"another password", Slot("123456"), "123457"},
        {"another case", Slot("abcdef"), "ABCDEF"},
        {"the super password's prefix", Slot("123456"), "99999"},
        {"a radio password with a leading blank", Slot(" 12345"), "12345"},
    };
    for (const auto& c : cases) {
        Put_Record(c.user, Slot("999999"));
        const Bytes before = Record();
        radio.clear_transcript();
        msgs.clear();
        Form_Write_PassWord& d = Modify(c.old_pw, "000000", "000000");
        EXPECT_EQ(Record(), before) << c.name;
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Old PassWord Error, Writeing Stop"}) << c.name;
        EXPECT_TRUE(Sent(comm::Write_Cmd).empty()) << c.name;
        EXPECT_EQ(radio.transcript().back().bytes, Bytes{comm::End_Byte}) << c.name;
        EXPECT_TRUE(d.isVisible()) << c.name;
        EXPECT_EQ(d.Text_Old_PassWord->text().toStdString(), c.old_pw) << c.name;
        EXPECT_FALSE(d.engine().MSC().isOpen()) << c.name;
    }
}

TEST_F(PassWord_Test, NoAnswerIsALinkFailureAndTheDialogStays) {
    struct Case {
        const char* name;
        sim::Fault fault;  // answers: 0 identity, 1 the record, 2 the password frame
    } cases[] = {
        {"silent radio", {Fault_Kind::Silence, 0, -1}},
        {"no answer to the frame", {Fault_Kind::Silence, 2, 1}},
    };
    Put_Record(Slot("123456"), Slot("999999"));
    const Bytes before = Record();
    for (const auto& c : cases) {
        radio = sim::Radio_Sim();
        Put_Record(Slot("123456"), Slot("999999"));
        radio.add_fault(c.fault);
        msgs.clear();
        Form_Write_PassWord& d = Modify("123456", "ABC", "ABC");
        EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Fail connect with transceiver."}) << c.name;
        EXPECT_EQ(msgs.messages()[0].title, "Operate prompt") << c.name;
        EXPECT_EQ(Record(), before) << c.name;
        EXPECT_EQ(Attempts(), 1) << c.name;
        EXPECT_EQ(radio.end_bytes(), 0) << c.name;
        EXPECT_TRUE(d.isVisible()) << c.name;
        EXPECT_FALSE(d.engine().MSC().isOpen()) << c.name;
    }
}

// The frame's answer is its first byte, whatever it is, and what comes after
// it on the line changes nothing: 0x06 tells of the change, any other byte
// ends it without a message.  Either way the closing byte goes out and the
// dialog closes itself.
TEST_F(PassWord_Test, TheAnswerEndsTheChangeWhateverFollowsIt) {
    struct Case {
        const char* name;
        Bytes answer;  // one byte every 30 ms
        bool success;
    } cases[] = {
        {"a refusal", {0x15}, false},
        {"a refusal, twice", {0x15, 0x15}, false},
        {"another byte", {0x41}, false},
        {"another byte, then a refusal", {0x41, 0x15}, false},
        {"0x06, then a refusal", {comm::Ack_Byte, 0x15}, true},
    };
    for (const auto& c : cases) {
        radio = sim::Radio_Sim();
        Put_Record(Slot("123456"), Slot("999999"));
        radio.add_fault({Fault_Kind::Garbled, 2, 1, 0, 10, c.answer});
        radio.add_fault({Fault_Kind::Pieces, 2, 1, int(c.answer.size()), 30});
        msgs.clear();
        Form_Write_PassWord& d = Modify("123456", "ABC", "ABC");
        std::vector<std::string> told;
        if (c.success) told = {"PassWord Modify Success ! "};
        EXPECT_EQ(msgs.texts(), told) << c.name;
        EXPECT_EQ(Attempts(), 1) << c.name;
        EXPECT_EQ(radio.end_bytes(), 1) << c.name;
        EXPECT_EQ(d.Text_Old_PassWord->text().isEmpty(), c.success) << c.name;
        EXPECT_FALSE(d.isVisible()) << c.name;
        EXPECT_FALSE(d.engine().MSC().isOpen()) << c.name;
    }
}

// A cable that answers 0x06 the moment a write frame begins, long before the
// radio could have taken it.
class Early_Ack_Line : public platform::Serial_Line {
public:
    Early_Ack_Line(std::unique_ptr<platform::Serial_Line> inner, platform::Line_Events events)
        : inner_(std::move(inner)), events_(std::move(events)) {}
    void write(const std::uint8_t* p, std::size_t n) override {
        if (!sent_ && n && p[0] == comm::Write_Cmd) {
            sent_ = true;
            platform::clock().call_after(1, [data = events_.data] { data(&comm::Ack_Byte, 1); });
        }
        inner_->write(p, n);
    }

private:
    std::unique_ptr<platform::Serial_Line> inner_;
    platform::Line_Events events_;
    bool sent_ = false;
};

TEST_F(PassWord_Test, AnAnswerCountsOnlyAfterTheWholeFrameHasGoneOut) {
    platform::Virtual_Device_Add("sim:early", [](const platform::Line_Settings& s, platform::Line_Events e) {
        auto inner = platform::Open_Line("sim:radio", s, e);
        return std::make_unique<Early_Ack_Line>(std::move(inner), e);
    });
    platform::Port_Map_Set(kSimPort, "sim:early");
    Put_Record(Slot("123456"), Slot("999999"));
    Modify("123456", "NEW", "NEW");
    const auto frames = Sent(comm::Write_Cmd);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].size(), 20u);
    EXPECT_EQ(Record(), Cat(Cat(Slot("NEW"), Slot("999999")), kRadioOwn));
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"PassWord Modify Success ! "});
    platform::Virtual_Device_Remove("sim:early");
}

TEST_F(PassWord_Test, BoxesTakeAtMostSixPrintableAsciiCharacters) {
    Form_Write_PassWord d;
    for (QLineEdit* box : {d.Text_Old_PassWord, d.Text_New_Password_1, d.Text_New_PassWord_2}) {
        QTest::keyClicks(box, "1234567");
        EXPECT_EQ(box->text(), "123456");
        QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), "12345");
        box->clear();
        QTest::keyClicks(box, "a");
        for (const char* typed : {"密", "é", "\t"}) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(typed));
            QApplication::sendEvent(box, &key);
        }
        box->insert(QString::fromUtf8("bé"));  // a paste
        QTest::keyClicks(box, "b");
        EXPECT_EQ(box->text(), "ab");
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    }
}

TEST_F(PassWord_Test, DifferentNewEntriesStartNothing) {
    Put_Record(Slot("123456"), Slot("999999"));
    Form_Write_PassWord& d = Modify("123456", "111", "112");
    EXPECT_EQ(msgs.texts(), std::vector<std::string>{"Password is not consistent ."});
    EXPECT_EQ(msgs.messages()[0].title, "Operate prompt");
    EXPECT_TRUE(radio.transcript().empty());
    EXPECT_TRUE(d.isVisible());
}

TEST_F(PassWord_Test, ModifyCloseAndTheCloseBoxWaitForARunningExchange) {
    Put_Record(Slot("123456"), Slot("999999"));
    Form_Write_PassWord d;
    d.show();
    QTest::keyClicks(d.Text_Old_PassWord, "123456");
    QTest::keyClicks(d.Text_New_Password_1, "NEW");
    QTest::keyClicks(d.Text_New_PassWord_2, "NEW");
    QTest::mouseClick(d.Command_Write, Qt::LeftButton);
    clk->advance(100);
    ASSERT_TRUE(d.Busy());
    QTest::mouseClick(d.Command_Write, Qt::LeftButton);
    QTest::mouseClick(d.Command_Cancel, Qt::LeftButton);
    EXPECT_FALSE(d.close());
    EXPECT_EQ(msgs.texts(), (std::vector<std::string>{"Read-write operating with transceiver .",
                                                      "Read-write operating，don't close the window. ,",
                                                      "Read-write operating，don't close the window. ,"}));
    Run(d.engine());
    EXPECT_EQ(Record(), Cat(Cat(Slot("NEW"), Slot("999999")), kRadioOwn));
    EXPECT_EQ(Attempts(), 1);
}

}  // namespace
