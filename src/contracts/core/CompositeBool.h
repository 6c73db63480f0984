#pragma once

#include "engine/runtime/Event.h"

#include <list>
#include <map>

namespace Tolva::Core {

/// A flag that tells when it flips. False at first.
class ObservableBool {
public:
    bool Value() const { return value; }
    void SetValue(bool newValue);
    operator bool() const { return value; } // NOLINT(*-explicit-*)

    const Engine::Event<>& Changed() const { return changed; }

private:
    bool value = false;
    Engine::Event<> changed;
};

/// A flag that several owners vote on: true while every vote is true, and `emptyValue` while nobody votes.
class CompositeBool {
public:
    explicit CompositeBool(bool emptyValue) : emptyValue(emptyValue), value(emptyValue) {}

    bool Value() const { return value; }
    operator bool() const { return value; } // NOLINT(*-explicit-*)
    /// Raised inside the call that flips the value.
    const Engine::Event<>& Changed() const { return changed; }

    /// Casts a new vote, false at first. It lives until it is released.
    ObservableBool& Get();
    /// The owner's one vote, cast at its first request. An owner releases its vote before it dies.
    ObservableBool& GetBy(const void* owner);
    void Release(const ObservableBool& vote);
    void ReleaseBy(const void* owner);

private:
    struct Child {
        ObservableBool vote;
        Engine::Subscription subscription;
    };

    ObservableBool& AddChild();
    void Recompute();

    bool emptyValue;
    bool value;
    std::list<Child> children;
    std::map<const void*, ObservableBool*> childrenByTarget;
    Engine::Event<> changed;
};

} // namespace Tolva::Core
