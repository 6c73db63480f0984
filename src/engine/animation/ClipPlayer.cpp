/*
 * Applies clips to transforms through channels, one for each pair of object and property, which
 * are kept from clip to clip. Play points the channels at the new clip's tracks; Advance moves the
 * time, lets Pose write the transforms and then has RaiseEvents report what was passed. Because
 * channels stay, a property that the new clip does not move fades back to rest instead of
 * freezing.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tolva::Engine {

using Property = AnimationClip::Property;

void ClipPlayer::Play(const AnimationClip& next, SceneObject& root, bool loop, float blend) {
    for (Channel& channel : channels) {
        // The fade starts from the value last shown, so a clip that interrupts another fade goes
        // on from there without a jump.
        channel.blendStart = channel.value;
        channel.track = nullptr;
    }
    for (const AnimationClip::Track& track : next.tracks) {
        SceneObject* object = track.target.empty() ? &root : root.FindChild(track.target);
        if (object == nullptr) {
            throw std::out_of_range("\"" + root.Name() + "\" has no \"" + track.target + "\" to animate");
        }
        ChannelFor(*object, track.property).track = &track;
    }
    clip = &next;
    loops = loop;
    blendTime = blend;
    blendElapsed = 0;
    time = 0;
    nextEvent = 0;
    isFinished = false;
    ++playCount;
}

// The rest pose is taken only when a channel is made. Taken again later, it would include the
// motion of a clip, and offsets would pile up. The reference holds only until the next call, which
// may grow the list.
ClipPlayer::Channel& ClipPlayer::ChannelFor(SceneObject& object, Property property) {
    const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel.object.Get() == &object && channel.property == property;
    });
    if (found != channels.end()) {
        return *found;
    }
    const Transform& transform = object.GetTransform();
    const glm::vec3 rest = property == Property::Scale ? transform.LocalScale() : transform.LocalPosition();
    const glm::vec3 neutral = AnimationClip::Neutral(property);
    return channels.emplace_back(Channel{object, property, rest, transform.LocalRotation(), neutral, neutral, nullptr});
}

void ClipPlayer::Advance(float seconds, float speed) {
    if (isFinished) {
        return;
    }
    // The fade runs on plain seconds, so it goes on even at speed 0. A negative speed counts as 0.
    blendElapsed += seconds;
    time += seconds * std::max(speed, 0.0f);
    int wraps = 0;
    if (loops) {
        // With a length of 2, a time of 4.5 gives two wraps and leaves 0.5.
        wraps = static_cast<int>(time / clip->length);
        time = std::fmod(time, clip->length);
    } else if (time >= clip->length) {
        time = clip->length;
        // Completes the fade, since this is the last pose: later calls return at the top.
        blendElapsed = blendTime;
        isFinished = true;
    }
    Pose();
    RaiseEvents(wraps);
}

void ClipPlayer::Pose() {
    // A blend time of 0 gives full weight here and is never divided by.
    const float weight = blendElapsed < blendTime ? blendElapsed / blendTime : 1;
    for (Channel& channel : channels) {
        if (!channel.object) {
            continue;
        }
        const glm::vec3 wanted =
            channel.track != nullptr ? channel.track->ValueAt(time) : AnimationClip::Neutral(channel.property);
        channel.value = glm::mix(channel.blendStart, wanted, weight);

        Transform& transform = channel.object->GetTransform();
        switch (channel.property) {
        case Property::Position:
            transform.SetLocalPosition(channel.rest + channel.value);
            break;
        case Property::Rotation:
            transform.SetLocalRotation(channel.restRotation * FromEuler(channel.value));
            break;
        case Property::Scale:
            transform.SetLocalScale(channel.rest * channel.value);
            break;
        }
    }
}

// Each wrap raises what is left up to the clip's end and starts over at the first event; the last
// round stops at the present time. Two wraps to 0.5 thus raise the rest of the old pass, one whole
// pass, and the events up to 0.5.
void ClipPlayer::RaiseEvents(int wraps) {
    const unsigned raisingFor = playCount;
    for (; wraps >= 0; --wraps) {
        const float reached = wraps > 0 ? clip->length : time;
        while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= reached) {
            clipEvent.RaiseGuarded(clip->events[nextEvent++].name);
            // Play has reset the clip and `nextEvent`, so the remaining wraps belong to a clip
            // that no longer plays.
            if (playCount != raisingFor) {
                return; // A handler has started another clip.
            }
        }
        if (wraps > 0) {
            nextEvent = 0;
        }
    }
}

} // namespace Tolva::Engine
