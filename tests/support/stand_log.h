#pragma once
// What the program did to stand its windows (its "radioprog.stand" log),
// kept while a case runs, for the message of a case that fails: a red case
// on a machine of its own timing says then what led to the screen it shows.
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <deque>
#include <string>

namespace test_support {

class Stand_Log {
  public:
    explicit Stand_Log(std::size_t keep = 30) : keep_(keep) {
        // Shown as it comes too where someone asked for it.
        shown_ = qEnvironmentVariable("QT_LOGGING_RULES").contains("radioprog.stand");
        QLoggingCategory::setFilterRules("radioprog.stand.debug=true");
        clock_.start();
        instance_ = this;
        previous_ = qInstallMessageHandler(&Stand_Log::Take);
    }
    ~Stand_Log() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules({});
        instance_ = nullptr;
    }
    Stand_Log(const Stand_Log&) = delete;
    Stand_Log& operator=(const Stand_Log&) = delete;

    // The last lines, oldest first, each after the milliseconds it came at.
    std::string Last() const {
        std::string out;
        for (const std::string& line : lines_) out += "\n    " + line;
        return out;
    }

  private:
    static void Take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        Stand_Log* self = instance_;  // installed only while it lives
        const bool stand = context.category && qstrcmp(context.category, "radioprog.stand") == 0;
        if (stand) {
            self->lines_.push_back(std::to_string(self->clock_.elapsed()) + " ms: " + text.toStdString());
            if (self->lines_.size() > self->keep_) self->lines_.pop_front();
        }
        if ((!stand || self->shown_) && self->previous_) self->previous_(type, context, text);
    }

    static inline Stand_Log* instance_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    std::size_t keep_;
    bool shown_ = false;
    QElapsedTimer clock_;
    std::deque<std::string> lines_;
};

}  // namespace test_support
