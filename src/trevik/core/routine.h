// A piece of game logic that can wait: a coroutine, which does nothing until a RoutineStack starts it.
#pragma once

#include <coroutine>
#include <utility>

namespace jolo::trevik {

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    bool wokenEarly = false;  // told to go on before it had begun to wait
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // Runs it to its next wait or to its end, and lets its exceptions through.
  void resume() { frame_.resume(); }
  bool finished() const { return frame_.done(); }
  void wakeEarly() { frame_.promise().wokenEarly = true; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

}  // namespace jolo::trevik
