// Nothing fires on the dead: every callback has an Owner and is dropped with it, and whoever keeps an object
// that others may remove keeps a Handle.
#pragma once

#include <memory>
#include <utility>

namespace jolo {

// Tells whether an Owner is still there.
class Lifeline {
 public:
  Lifeline() = default;
  bool alive() const { return !token_.expired(); }
  bool sameAs(const Lifeline& other) const {
    return !token_.owner_before(other.token_) && !other.token_.owner_before(token_);
  }

 private:
  friend class Owner;
  std::weak_ptr<void> token_;
};

// Base of everything that registers callbacks. It never moves, so they may capture `this`.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  bool alive() const { return token_ != nullptr; }
  Lifeline lifeline() const {
    Lifeline line;
    line.token_ = token_;
    return line;
  }

 protected:
  ~Owner() = default;

  // Ends the owner's life ahead of its storage.
  void expire() { token_.reset(); }
  void revive() { token_ = std::make_shared<char>(); }

 private:
  std::shared_ptr<void> token_ = std::make_shared<char>();
};

// An owner to keep as a member, for callbacks that end together before their holder does.
class Scope final : public Owner {
 public:
  // Drops every callback registered so far. The scope can go on taking new ones.
  void cancelAll() { revive(); }
};

// A pointer to an Owner that reads null once the owner is gone.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T& object) : object_(&object), lifeline_(object.lifeline()) {}

  T* get() const { return lifeline_.alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return lifeline_.alive(); }

 private:
  T* object_ = nullptr;
  Lifeline lifeline_;
};

}  // namespace jolo
