#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace fern {

// Something that a Ref can watch: a node or a component.
class Tracked {
 public:
  enum class Life { Alive, Doomed, Freed };

  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { *life_ = Life::Freed; }

  bool IsDestroyed() const { return *life_ != Life::Alive; }

 protected:
  void Doom() { *life_ = Life::Doomed; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::Alive);
};

// A handle that reads as null from the moment its object is destroyed. `->` goes on working until the end of that
// tick, so that code which has just destroyed something can finish; after that it throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), life_(object ? static_cast<const Tracked*>(object)->life_ : nullptr) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  T* get() const { return life_ && *life_ == Tracked::Life::Alive ? object_ : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_ || *life_ == Tracked::Life::Freed) throw std::logic_error("use of an empty scene handle");
    return object_;
  }

  // Destroys the object if there still is one.
  void Destroy() const {
    if (T* object = get()) object->Destroy();
  }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const Tracked::Life> life_;
};

// Destroys what is left of a list of handles, last first, and empties it.
template <class List>
void DestroyAll(List& refs) {
  List doomed;
  doomed.swap(refs);
  for (auto ref = doomed.rbegin(); ref != doomed.rend(); ++ref) ref->Destroy();
}

}  // namespace fern
