#pragma once

#include <cassert>

namespace engine {

/// A part of the engine of which there is one. Engine owns it; the functions that game code calls reach it by Get.
template <class T>
class Service {
public:
    static T& Get() {
        assert(_current && "The engine is not running");
        return static_cast<T&>(*_current);
    }
    static bool Exists() { return _current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        assert(!_current && "One engine at a time");
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

} // namespace engine
