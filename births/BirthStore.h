#pragma once
// The births database, as the windows and the command line use it: saved births listed, saved, replaced,
// removed and imported, each change whole or not at all. Pure C++; the SQLite implementation is SqlBirthStore.
#include "births/SavedBirth.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What one store operation did. On failure `Message` says what went wrong, naming the database file; nothing
// was changed (a damaged database file found on the way is kept aside under the name the message gives, and a
// fresh one started for the next operation).
struct StoreOutcome {
    bool Ok = true;
    std::string Message;
};

class BirthStore {
public:
    virtual ~BirthStore() = default;

    // Every saved birth, the most recently saved first.
    virtual StoreOutcome list(std::vector<SavedBirth>& births) = 0;
    // Saves `birth` as a new entry, or in place of the entry `replaceId` when given (that entry must exist).
    // Sets the birth's Id and SavedAtMs.
    virtual StoreOutcome save(SavedBirth& birth, std::optional<std::int64_t> replaceId = std::nullopt) = 0;
    // Removes the entries, all or none.
    virtual StoreOutcome remove(const std::vector<std::int64_t>& ids) = 0;
    // Saves every birth `next` hands out, until it returns nothing, in one transaction: all of them or none.
    // `next` may read a file as it goes, so that a large import is never held in memory at once.
    virtual StoreOutcome saveAll(const std::function<std::optional<SavedBirth>()>& next, std::size_t& saved) = 0;
    // The file behind the store, for messages.
    virtual std::string location() const = 0;
};
