/*
 * Keeps a combined flag current by recomputing it whenever a vote is added, flipped or released,
 * and raises the event only when the result differs.
 */
#include "contracts/core/CompositeBool.h"

#include <algorithm>
#include <utility>

namespace Tolva::Core {

void ObservableBool::SetValue(bool newValue) {
    if (std::exchange(value, newValue) != newValue) {
        changed.Raise();
    }
}

ObservableBool& CompositeBool::Get() {
    ObservableBool& vote = AddChild();
    Recompute();
    return vote;
}

ObservableBool& CompositeBool::GetBy(const void* owner) {
    if (const auto found = childrenByTarget.find(owner); found != childrenByTarget.end()) {
        return *found->second;
    }
    ObservableBool& vote = AddChild();
    // Recorded before Recompute can raise the event, so a subscriber that asks for this owner's
    // vote finds it instead of casting a second.
    childrenByTarget[owner] = &vote;
    Recompute();
    return vote;
}

void CompositeBool::Release(const ObservableBool& vote) {
    // The map entry goes first, while the vote it points to still exists.
    std::erase_if(childrenByTarget, [&](const auto& entry) { return entry.second == &vote; });
    children.remove_if([&](const Child& child) { return &child.vote == &vote; });
    Recompute();
}

void CompositeBool::ReleaseBy(const void* owner) {
    if (const auto found = childrenByTarget.find(owner); found != childrenByTarget.end()) {
        Release(*found->second);
    }
}

ObservableBool& CompositeBool::AddChild() {
    // List nodes never move, so references handed out earlier stay valid as votes come and go.
    Child& child = children.emplace_back();
    child.subscription = child.vote.Changed().Subscribe([this] { Recompute(); });
    return child.vote;
}

void CompositeBool::Recompute() {
    const auto isFor = [](const Child& child) { return child.vote.Value(); };
    const bool newValue = children.empty() ? emptyValue : std::ranges::all_of(children, isFor);
    if (std::exchange(value, newValue) != newValue) {
        changed.Raise();
    }
}

} // namespace Tolva::Core
