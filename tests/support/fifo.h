#pragma once
// A FIFO at a path, for the tests of every file the program reads.  Opening
// a FIFO to read waits for a writer; should the code under test do so, the
// guard opens the writing end after a while and closes it again, so that
// the open returns and the test fails (had_to_unblock) instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace test_support {

class Fifo {
  public:
    explicit Fifo(std::filesystem::path path,
                  std::chrono::milliseconds after = std::chrono::seconds(3))
        : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (made_) guard_ = std::thread([this, after] { Guard(after); });
    }
    ~Fifo() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (guard_.joinable()) guard_.join();
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool made() const { return made_; }
    const std::filesystem::path& path() const { return path_; }
    // Something opened the FIFO to read and waited on it.
    bool had_to_unblock() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return unblocked_;
    }

  private:
    void Guard(std::chrono::milliseconds after) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, after, [this] { return stop_; })) return;
        // A writer opens at once only while some reader waits: try until then.
        while (!stop_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                unblocked_ = true;
                ::close(fd);
            }
            wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; });
        }
    }

    std::filesystem::path path_;
    bool made_ = false;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    bool unblocked_ = false;
    std::thread guard_;
};

}  // namespace test_support
