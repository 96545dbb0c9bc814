#include "platform/message.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>

#include "platform/in_front.h"

namespace platform {
namespace {
MessageSink g_sink;

QMessageBox::Icon to_qt(MsgIcon i) {
    switch (i) {
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void set_message_sink(MessageSink sink) { g_sink = std::move(sink); }

MsgResult Msg_Box(const Message& m) { return g_sink ? g_sink(m) : Msg_Dialog(m); }

MsgResult Msg_Dialog(const Message& m) {
    // On the heap, watched: the window it stands over may go while it is up
    // and take the box with it.
    const QPointer<QMessageBox> box = new QMessageBox(QApplication::activeWindow());
    box->setIcon(to_qt(m.icon));
    box->setWindowTitle(m.title.empty() ? QApplication::applicationName()
                                        : QString::fromStdString(m.title));
    box->setText(QString::fromStdString(m.text));
    // A box sizes itself from its text alone, and the window manager cuts a
    // longer title; room for the title in a bold face, besides the title
    // bar's icon and buttons, keeps it whole.
    QFont bold = box->font();
    bold.setBold(true);
    const int title = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) +
                      4 * box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(title, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    switch (m.buttons) {
        case MsgButtons::Ok:
            box->setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
    }
    // In front of every window of the program, dialogs included, until it
    // is answered.
    Stand_As(box, Stand::Message, box->parentWidget());
    const int answer = box->exec();
    if (!box)
        return m.buttons == MsgButtons::Ok      ? MsgResult::Ok
               : m.buttons == MsgButtons::YesNo ? MsgResult::No
                                                : MsgResult::Cancel;
    delete box;
    switch (answer) {
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        default:
            return MsgResult::Ok;
    }
}

}  // namespace platform
