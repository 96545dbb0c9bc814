#pragma once
// Real modal message boxes, as the program shows them: each runs its own
// event loop, in which whatever else is due happens (a queued call, a window
// going, another window taking the focus).  A timer answers each box with
// Return once it is up, after the action a test gave for that moment.
// Past `limit` boxes the rest are only recorded, so that a box which keeps
// coming back ends the test with a failure instead of hanging it.
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace test_support {

class Modal_Boxes : public QObject {
  public:
    explicit Modal_Boxes(std::size_t limit = 8);
    ~Modal_Boxes() override;

    // Runs once while the next box is up, before it is answered.
    void While_Up(std::function<void()> action) { while_up_ = std::move(action); }
    const std::vector<std::string>& texts() const { return texts_; }
    void clear() { texts_.clear(); }

  private:
    void Answer();

    std::size_t limit_;
    std::vector<std::string> texts_;
    std::function<void()> while_up_;
    QTimer poll_;
};

}  // namespace test_support
