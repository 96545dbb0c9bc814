// Real serial devices (and pseudo-terminals) through QSerialPort.
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QSerialPort>
#include <QSocketNotifier>
#include <algorithm>

#include "platform/serial_line.h"

namespace platform {
namespace {

class Qt_Serial_Line : public Serial_Line {
  public:
    Qt_Serial_Line(QSerialPort* port, std::function<void()> broken)
        : port_(port), broken_(std::move(broken)) {
        Watch_Hangup();
    }

    ~Qt_Serial_Line() override {
        if (hangup_) {
            hangup_->setEnabled(false);
            ::close(static_cast<int>(hangup_->socket()));
        }
        // The last acknowledgement or End_Byte is often written just before
        // the close: let it leave first.
        if (port_->bytesToWrite() > 0) port_->waitForBytesWritten(100);
        Drain_Output();
        // We may be inside one of the port's own signals: let Qt delete it later.
        port_->disconnect();
        port_->close();
        port_->deleteLater();
    }

    void write(const std::uint8_t* p, std::size_t n) override {
        port_->write(reinterpret_cast<const char*>(p), static_cast<qint64>(n));
        // QSerialPort only queues the bytes until the event loop's next
        // pass; hand them to the device now, as the protocol times them.
        port_->flush();
    }

    void discard_output() override { port_->clear(QSerialPort::Output); }
    void discard_input() override { port_->clear(QSerialPort::Input); }

    // The terminal's own minimum count: the system reports the device
    // readable only once that many bytes wait, so a reply that arrives a
    // byte at a time wakes the program once, not once per byte.
    void wake_after(std::size_t n) override {
        const auto vmin = static_cast<cc_t>(std::clamp<std::size_t>(n, 1, 255));
        const int fd = static_cast<int>(port_->handle());
        if (vmin == vmin_ || fd < 0) return;
        termios t{};
        if (::tcgetattr(fd, &t) != 0) return;
        t.c_cc[VMIN] = vmin;
        t.c_cc[VTIME] = 0;
        if (::tcsetattr(fd, TCSANOW, &t) == 0) vmin_ = vmin;
    }

  private:
    // A line that hangs up (a pulled cable, the other end of a
    // pseudo-terminal closed) reads 0 bytes, which some Qt versions take for
    // "no data" and report nothing.  A notifier of our own, on a copy of the
    // descriptor, sees the hang-up itself; the data it leaves to the port.
    void Watch_Hangup() {
        const int fd = port_->handle() >= 0 ? ::dup(static_cast<int>(port_->handle())) : -1;
        if (fd < 0) return;
        // A child of the port: it may be deleted only later, as the port is,
        // for the line may go inside its signal.
        hangup_ = new QSocketNotifier(fd, QSocketNotifier::Read, port_);
        QObject::connect(hangup_, &QSocketNotifier::activated, hangup_, [this] { Check_Hangup(); });
        QObject::connect(port_, &QSerialPort::readyRead, hangup_,
                         [this] { hangup_->setEnabled(true); });
    }

    void Check_Hangup() {
        pollfd p{static_cast<int>(hangup_->socket()), POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        // Data alone: rest until the port has taken it, or this would wake
        // again at once.
        hangup_->setEnabled(false);
        if ((p.revents & (POLLHUP | POLLERR | POLLNVAL)) && broken_) broken_();
    }

    // The close puts back the settings the device had before we opened it,
    // at once: a byte still in the device's queue would go out at another
    // speed.  Wait until the queue is empty, 100 ms at most (a whole frame
    // takes 22 ms at 9600 baud); a broken line stops the wait at once.
    void Drain_Output() {
        const int fd = static_cast<int>(port_->handle());
        for (int waited = 0; fd >= 0 && waited < 100; waited += 2) {
            int queued = 0;
            if (::ioctl(fd, TIOCOUTQ, &queued) != 0 || queued <= 0) return;
            ::usleep(2000);
        }
    }

    QSerialPort* port_;
    std::function<void()> broken_;
    QSocketNotifier* hangup_ = nullptr;
    cc_t vmin_ = 0;  // as QSerialPort opens the device
};

QSerialPort::Parity To_Parity(char p) {
    switch (p) {
        case 'E':
            return QSerialPort::EvenParity;
        case 'O':
            return QSerialPort::OddParity;
        case 'M':
            return QSerialPort::MarkParity;
        case 'S':
            return QSerialPort::SpaceParity;
        default:
            return QSerialPort::NoParity;
    }
}

}  // namespace

std::unique_ptr<Serial_Line> Open_Qt_Line(const std::string& device, const Line_Settings& s,
                                          Line_Events events) {
    auto* port = new QSerialPort(QString::fromStdString(device));
    port->setBaudRate(s.baud);
    port->setParity(To_Parity(s.parity));
    port->setDataBits(static_cast<QSerialPort::DataBits>(s.data_bits));
    port->setStopBits(s.stop_bits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return nullptr;
    }
    port->clear(QSerialPort::Input);
    QObject::connect(port, &QSerialPort::readyRead, port, [port, data = events.data] {
        const QByteArray b = port->readAll();
        if (!b.isEmpty() && data)
            data(reinterpret_cast<const std::uint8_t*>(b.constData()),
                 static_cast<std::size_t>(b.size()));
    });
    // A hang-up or read error would otherwise repeat in a tight loop: the
    // owner closes the port at once.
    QObject::connect(port, &QSerialPort::errorOccurred, port,
                     [broken = events.broken](QSerialPort::SerialPortError e) {
                         if (e == QSerialPort::NoError || e == QSerialPort::TimeoutError) return;
                         if (broken) broken();
                     });
    return std::make_unique<Qt_Serial_Line>(port, events.broken);
}

}  // namespace platform
