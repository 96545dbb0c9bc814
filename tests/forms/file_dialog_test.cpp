// The file dialogs: the name checks of every member, the whole-image save and
// open through the dialogs, hand-over of the full path, Cancel.
#include "forms/file_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "model/image_file.h"
#include "model/shared_state.h"
#include "support/active_window.h"
#include "support/fifo.h"
#include "support/recorder.h"

namespace {

const File_Dialog_Member& Member(std::string_view name) {
    for (const File_Dialog_Member& m : File_Dialog_Members())
        if (name == m.name) return m;
    throw std::invalid_argument("no such member");
}

// The home folder and the current folder of a test, given back after it:
// the dialogs list the one and start in the other, and the user running
// the tests may have no home (nobody's is /nonexistent).
class Scoped_Places {
  public:
    Scoped_Places() : had_home_(qEnvironmentVariableIsSet("HOME")), home_(qgetenv("HOME")) {}
    ~Scoped_Places() {
        if (had_home_)
            qputenv("HOME", home_);
        else
            qunsetenv("HOME");
        QDir::setCurrent(current_);
    }
    void Set_Home(const QString& dir) { qputenv("HOME", QFile::encodeName(dir)); }

  private:
    bool had_home_;
    QByteArray home_;
    QString current_ = QDir::currentPath();
};

class FileDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        Shared_State_Reset();
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(home.isValid());
        places.Set_Home(home.path());
    }
    // A dialog of that member, shown in the temporary folder with `name` typed.
    std::unique_ptr<File_Dialog> Open(std::string_view member, const QString& name) {
        auto d = std::make_unique<File_Dialog>(Member(member));
        d->show();
        EXPECT_TRUE(d->Dir1->set_path(tmp.path()));
        d->Text1->setText(name);
        return d;
    }
    void Ok(File_Dialog& d) { QTest::mouseClick(d.Command_enter, Qt::LeftButton); }

    QTemporaryDir tmp, home;
    Scoped_Places places;
    test_support::MessageRecorder messages;
};

TEST_F(FileDialog, EveryMemberStartsWithItsPatternAndCaptions) {
    const char* patterns[] = {"*.dat", "*.dat", "*.adj",  "*.adj",
                              "*.sig", "*.sig", "*.menu", "*.menu"};
    int i = 0;
    for (const File_Dialog_Member& m : File_Dialog_Members()) {
        File_Dialog d(m);
        EXPECT_EQ(d.Text1->text().toStdString(), patterns[i++]) << m.name;
        EXPECT_EQ(d.windowTitle().toStdString(), m.title.eng);
        EXPECT_EQ(d.Label_name->text(), m.save ? "Save File:" : "Open File:");
        EXPECT_EQ(d.Label_drive->text(), "Drive:");
        EXPECT_EQ(d.Command_enter->text(), "Confirm");
        EXPECT_EQ(d.Command_close->text(), "Cancel");
        EXPECT_EQ(d.Dir1->path(), QDir::currentPath());
    }
}

// Names are trimmed of spaces, refused for a forbidden character, then for a
// tail that is not the extension in lower or upper case.
TEST_F(FileDialog, ChecksTypedNames) {
    enum Verdict { Passes, BadName, BadSuffix };
    struct Case {
        const char* member;
        const char* typed;
        Verdict verdict;
        const char* stored;  // the name File_Name ends in when it passes
    };
    const Case cases[] = {
        {"Form_open_adj", "*.adj", BadName, ""},
        {"Form_open_adj", "  a.adj  ", Passes, "a.adj"},
        {"Form_open_adj", "A.ADJ", Passes, "A.ADJ"},
        {"Form_open_adj", ".adj", Passes, ".adj"},
        {"Form_open_adj", "a:b.adj", Passes, "a:b.adj"},
        {"Form_open_adj", "a.Adj", BadSuffix, ""},
        {"Form_open_adj", "a.adj.bak", BadSuffix, ""},
        {"Form_open_adj", "aadj", BadSuffix, ""},
        {"Form_open_adj", "", BadSuffix, ""},
        {"Form_open_adj", "adj", BadSuffix, ""},
        {"Form_open_adj", "sub/a.adj", BadName, ""},
        {"Form_open_adj", "sub\\a.adj", BadName, ""},
        {"Form_open_adj", "a#1.adj", BadName, ""},
        {"Form_open_adj", "$a.adj", BadName, ""},
        {"Form_open_adj", "a*.adj", BadName, ""},
        {"Form_save_menu", "menu", BadSuffix, ""},
        {"Form_save_menu", "x.MENU", Passes, "x.MENU"},
        {"Form_save_menu", "x.menu", Passes, "x.menu"},
        {"Form_open_sig", "x.dat", BadSuffix, ""},
        {"Form_save_chann", "*.dat", BadName, ""},
        {"Form_save_chann", "a.Dat", BadSuffix, ""},
        {"Form_open_chann", "abc", BadSuffix, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " '" + c.typed + "'");
        Shared_State_Reset();
        File_Name = "before";
        messages.clear();
        auto d = Open(c.member, c.typed);
        Ok(*d);
        const File_Dialog_Member& m = Member(c.member);
        if (c.verdict == Passes) {
            EXPECT_TRUE(messages.messages().empty());
            EXPECT_EQ(File_Name, (tmp.path() + "/" + c.stored).toStdString());
            EXPECT_TRUE(*m.request);
            EXPECT_FALSE(d->isVisible());
        } else {
            ASSERT_EQ(messages.messages().size(), 1u);
            const Text2& want = c.verdict == BadName ? m.bad_name : m.bad_suffix;
            EXPECT_EQ(messages.last_text(), want.eng);
            EXPECT_EQ(messages.messages()[0].title, "Operate prompt");
            EXPECT_EQ(File_Name, "before");
            EXPECT_FALSE(*m.request);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->Text1->text().toStdString(), c.typed);
        }
    }
}

TEST_F(FileDialog, HandOverStoresTheFullPathOfTheChosenFolder) {
    QDir(tmp.path()).mkdir("sub");
    for (const char* member : {"Form_open_adj", "Form_save_adj", "Form_open_sig", "Form_save_sig",
                               "Form_open_menu", "Form_save_menu"}) {
        Shared_State_Reset();
        const File_Dialog_Member& m = Member(member);
        auto d = Open(member, QString("x") + m.ext);
        ASSERT_TRUE(d->Dir1->set_path(tmp.path() + "/sub"));
        Ok(*d);
        EXPECT_EQ(File_Name, (tmp.path() + "/sub/x" + m.ext).toStdString()) << member;
        EXPECT_TRUE(*m.request) << member;
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FileDialog, SaveThenOpenThroughTheDialogsGivesTheSameImage) {
    for (int r = 0; r < kMemRows; ++r)
        for (int c = 0; c < 16; ++c) Radio_Mem[r][c] = std::int16_t((r * 7 + c) % 256);
    const MemTable saved = Radio_Mem;
    Open_File_Req = Save_File_Req = true;  // a pending adjustment request is dropped

    auto save = Open("Form_save_chann", " radio.dat ");
    Ok(*save);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Complete storing  parameter."});
    EXPECT_FALSE(save->isVisible());
    EXPECT_FALSE(Save_File_Req);
    ASSERT_TRUE(QFile::exists(tmp.path() + "/radio.dat"));

    for (auto& row : Radio_Mem) row.fill(0);
    messages.clear();
    auto open = Open("Form_open_chann", "*.dat");
    ASSERT_EQ(open->File1->count(), 1);
    QListWidgetItem* item = open->File1->item(0);
    QTest::mouseClick(open->File1->viewport(), Qt::LeftButton, {},
                      open->File1->visualItemRect(item).center());
    EXPECT_EQ(open->Text1->text(), "radio.dat");
    Ok(*open);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Succeed fold the parameter from file."});
    EXPECT_EQ(Radio_Mem, saved);
    EXPECT_FALSE(Open_File_Req);
    EXPECT_EQ(File_Name, (tmp.path() + "/radio.dat").toStdString());
}

TEST_F(FileDialog, AFailedLoadOrSaveSaysSoAndChangesNothing) {
    QFile bad(tmp.path() + "/short.dat");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(" 0  0  0  1  2  3 \r\n");
    bad.close();
    for (auto& row : Radio_Mem) row.fill(255);
    const MemTable before = Radio_Mem;

    auto open = Open("Form_open_chann", "short.dat");
    Ok(*open);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Msg_Image_Too_Short.eng});
    EXPECT_EQ(Radio_Mem, before);
    EXPECT_TRUE(open->isVisible());  // the user may choose another file

    messages.clear();
    auto save = Open("Form_save_chann", "x.dat");
    ASSERT_TRUE(QDir(tmp.path()).mkdir("gone"));
    ASSERT_TRUE(save->Dir1->set_path(tmp.path() + "/gone"));
    ASSERT_TRUE(QDir(tmp.path() + "/gone").removeRecursively());
    Ok(*save);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{Msg_Image_Cannot_Create.eng});
    EXPECT_TRUE(save->isVisible());
    EXPECT_FALSE(QFile::exists(tmp.path() + "/gone/x.dat"));
}

// A FIFO (or a link to one) typed as the file to open would hold the open
// until some writer came: it is refused at once as a file that cannot be
// opened, and the dialog stays for another choice.
TEST_F(FileDialog, AFileThatIsNoRegularFileIsRefusedAtOnce) {
    test_support::Fifo fifo((tmp.path() + "/pipe.dat").toStdString());
    ASSERT_TRUE(fifo.made());
    ASSERT_TRUE(QFile::link(tmp.path() + "/pipe.dat", tmp.path() + "/link.dat"));
    for (auto& row : Radio_Mem) row.fill(7);
    const MemTable before = Radio_Mem;
    for (const char* name : {"pipe.dat", "link.dat"}) {
        SCOPED_TRACE(name);
        messages.clear();
        auto open = Open("Form_open_chann", name);
        Ok(*open);
        EXPECT_FALSE(fifo.had_to_unblock());
        EXPECT_EQ(messages.texts(), std::vector<std::string>{Msg_Image_Cannot_Open.eng});
        EXPECT_EQ(Radio_Mem, before);
        EXPECT_TRUE(open->isVisible());
    }
}

TEST_F(FileDialog, CancelChangesNothing) {
    File_Name = "before";
    auto d = Open("Form_open_adj", "a.adj");
    QTest::mouseClick(d->Command_close, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(File_Name, "before");
    EXPECT_FALSE(Open_File_Req || Save_File_Req || Open_Sig_Req || Save_Sig_Req);
    EXPECT_TRUE(messages.messages().empty());
}

// Escape closes the Open and Save dialogs as Cancel does, wherever the
// focus is in them, and nothing is read or written.
TEST_F(FileDialog, EscapeIsCancelWhereverTheFocusIs) {
    File_Name = "before";
    const MemTable image = Radio_Mem;
    for (const char* member : {"Form_open_chann", "Form_save_chann"}) {
        for (int i = 0; i < 5; ++i) {
            auto d = Open(member, "a.dat");
            QWidget* const focus[] = {d->Text1, d->File1, d->Dir1, d->Drive1, d->Command_enter};
            ASSERT_TRUE(test_support::Make_Active(d.get()));
            focus[i]->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focus[i]) << member << " " << i;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible()) << member << " " << i;
        }
    }
    EXPECT_EQ(File_Name, "before");
    EXPECT_FALSE(QFile::exists(tmp.filePath("a.dat")));
    EXPECT_EQ(Radio_Mem, image);
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(FileDialog, ListsFoldersAndTheMatchingFilesInAnyLetterCase) {
    QDir dir(tmp.path());
    dir.mkdir("inner");
    for (const char* f : {"b.DAT", "a.dat", "c.txt", "inner/d.dat"}) {
        QFile file(tmp.path() + "/" + f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto d = Open("Form_open_chann", "*.dat");
    QStringList files;
    for (int i = 0; i < d->File1->count(); ++i) files << d->File1->item(i)->text();
    EXPECT_EQ(files, QStringList({"a.dat", "b.DAT"}));

    // Opening a folder in the directory list moves the file list along.
    QListWidgetItem* inner = d->Dir1->findItems("inner", Qt::MatchEndsWith).value(0);
    ASSERT_NE(inner, nullptr);
    emit d->Dir1->itemActivated(inner);
    EXPECT_EQ(d->Dir1->path(), tmp.path() + "/inner");
    EXPECT_EQ(d->File1->count(), 1);
    EXPECT_EQ(d->File1->item(0)->text(), "d.dat");
    // The path above stays in the list, so the user can go back up.
    EXPECT_FALSE(d->Dir1->findItems(QDir(tmp.path()).dirName(), Qt::MatchEndsWith).isEmpty());

    // The drives are the file-system root and the home folder.
    const int home = d->Drive1->findData(QDir::homePath());
    ASSERT_GE(home, 0);
    d->Drive1->setCurrentIndex(home);
    EXPECT_EQ(d->Dir1->path(), QDir::homePath());
    EXPECT_EQ(d->File1->path(), QDir::homePath());
    d->Drive1->setCurrentIndex(d->Drive1->findData("/"));
    EXPECT_EQ(d->Dir1->path(), "/");
    // A folder that cannot be opened is refused and the lists stay.
    EXPECT_FALSE(d->Dir1->set_path(tmp.path() + "/missing"));
    EXPECT_EQ(d->Dir1->path(), "/");
}

// Without a home folder, and with the program's current folder gone, every
// dialog still opens on a folder that is there, offers no drive that leads
// nowhere, and says nothing.
TEST_F(FileDialog, OpensOnAFolderThatIsThereWithoutAHomeOrACurrentFolder) {
    struct Case {
        const char* name;
        bool home, current;
        QString start;
    } cases[] = {
        {"both there", true, true, tmp.path() + "/current"},
        {"no home", false, true, tmp.path() + "/current"},
        {"current folder gone", true, false, home.path()},
        {"neither", false, false, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(tmp.path()).mkpath("current"));
        ASSERT_TRUE(QDir::setCurrent(tmp.path() + "/current"));
        if (!c.current) {
            ASSERT_TRUE(QDir(tmp.path()).rmdir("current"));
        }
        places.Set_Home(c.home ? home.path() : tmp.path() + "/nonexistent");
        for (const File_Dialog_Member& m : File_Dialog_Members()) {
            File_Dialog d(m);
            d.show();
            EXPECT_EQ(d.Dir1->path(), c.start) << m.name;
            EXPECT_EQ(d.File1->path(), c.start) << m.name;
            for (int i = 0; i < d.Drive1->count(); ++i)
                EXPECT_TRUE(QFileInfo(d.Drive1->itemData(i).toString()).isDir()) << m.name;
            EXPECT_EQ(d.Drive1->findData(home.path()) >= 0, c.home) << m.name;
        }
        EXPECT_TRUE(messages.messages().empty());
        QDir::setCurrent(tmp.path());
    }
}

}  // namespace
