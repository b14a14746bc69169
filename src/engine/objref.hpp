// A reference to a scene object that tests as absent once the object is removed.
#pragma once

#include <memory>

namespace dawn {

// Shared between an object and every reference to it: a reference keeps the token, never the
// object, so a removed or freed object is detected instead of dereferenced. The object marks
// it removed when it is removed or destroyed, whichever comes first; a reference reads the
// mark with no atomic step (a weak reference's lock took two at every get).
struct LifeToken {
    bool removed = false;
};

template <class T>
class ObjRef {
  public:
    ObjRef() = default;
    ObjRef(std::nullptr_t) {}
    ObjRef(T* object) { reset(object); }
    template <class U>
    ObjRef(const ObjRef<U>& other) : ptr_(other.raw()), token_(other.token()) {}

    void reset(T* object = nullptr) {
        ptr_ = object;
        token_ = object ? object->life_token() : std::shared_ptr<LifeToken>();
    }
    // The object, or nullptr when it has been removed (or was never set).
    T* get() const { return ptr_ && !token_->removed ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const ObjRef& o) const { return get() == o.get(); }

    T* raw() const { return ptr_; }
    const std::shared_ptr<LifeToken>& token() const { return token_; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace dawn
