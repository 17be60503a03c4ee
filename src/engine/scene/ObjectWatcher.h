#pragma once

namespace engine {

/// Keeps a cache true to a scene object without polling it. A watcher only takes note: it is told in mid-change.
class ObjectWatcher {
public:
    /// Not repeated until someone has asked where the object is.
    virtual void OnObjectMoved() = 0;
    /// The object's layer has changed, or it or an ancestor has another parent.
    virtual void OnObjectRegrouped() = 0;

protected:
    ~ObjectWatcher() = default;
};

} // namespace engine
