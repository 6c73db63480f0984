#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Tolva::Core {

/// Typed access to single keys of the preferences store. A write is on disk when the call returns or, made in a frame,
/// before that frame is drawn. A key holds one type: read through another, it gives the default, which at once takes
/// the place of what the key held, so that the store says what the game goes on with. Main thread only.
class IPrefsPersistence {
public:
    virtual ~IPrefsPersistence() = default;

    virtual void Save(std::string_view key, int value) = 0;
    /// Stored as text that reads back exactly.
    virtual void Save(std::string_view key, double value) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;

    virtual int LoadInt(std::string_view key, int defaultValue) const = 0;
    /// Throws std::runtime_error when the stored text is no number.
    virtual double LoadDouble(std::string_view key, double defaultValue) const = 0;
    virtual std::string LoadString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    /// Runs `writes`, and puts all that it saves, through IPreferences too, on disk together: a game that is killed
    /// keeps all of it or none. Reads see each write at once. Calls may nest. An exception undoes nothing.
    virtual void InOneCommit(const std::function<void()>& writes) = 0;
};

} // namespace Tolva::Core
