/*
 * Keeps saved births in a vector in the order of saving and sorts only the copy that a listing
 * hands out. Saves draw ids and times from two counters that rise before use, so the first birth
 * gets id 1. Every change checks failNext before it touches the vector or the counters, and a
 * failure uses the message up.
 */
#pragma once
#include "births/BirthStore.h"

#include <algorithm>

// Test double: the births database in memory. Saved births get increasing ids and save times; `failNext`
// makes the next change fail with that message (as a full disk or a damaged file would), changing nothing.
class MemoryBirthStore final : public BirthStore {
public:
    StoreOutcome list(std::vector<SavedBirth>& out) override {
        out = births;
        std::stable_sort(out.begin(), out.end(), [](const SavedBirth& a, const SavedBirth& b) {
            // Newest first; births with equal times fall back to the higher id.
            return a.SavedAtMs != b.SavedAtMs ? a.SavedAtMs > b.SavedAtMs : a.Id > b.Id;
        });
        return {};
    }
    StoreOutcome save(SavedBirth& birth, std::optional<std::int64_t> replaceId) override {
        if (!failNext.empty())
            return failed();
        SavedBirth saved = birth;
        saved.SavedAtMs = ++clockMs;
        auto existing = std::find_if(births.begin(), births.end(),
                                     [&](const SavedBirth& b) { return replaceId && b.Id == *replaceId; });
        // A replacement keeps its id and its place in the vector but gets a new time; a replaceId
        // that matches nothing adds a new birth.
        if (existing != births.end()) {
            saved.Id = existing->Id;
            *existing = saved;
        } else {
            saved.Id = ++lastId;
            births.push_back(saved);
        }
        birth = saved;
        return {};
    }
    StoreOutcome remove(const std::vector<std::int64_t>& ids) override {
        if (!failNext.empty())
            return failed();
        std::erase_if(births,
                      [&](const SavedBirth& b) { return std::find(ids.begin(), ids.end(), b.Id) != ids.end(); });
        return {};
    }
    StoreOutcome saveAll(const std::function<std::optional<SavedBirth>()>& next, std::size_t& saved) override {
        saved = 0;
        std::vector<SavedBirth> added;
        // The source is drained before the failure check, so a failing call still consumes it and
        // leaves saved at 0.
        while (std::optional<SavedBirth> birth = next())
            added.push_back(*birth);
        if (!failNext.empty())
            return failed();
        for (SavedBirth& birth : added) {
            birth.Id = ++lastId;
            birth.SavedAtMs = ++clockMs;
            births.push_back(birth);
        }
        saved = added.size();
        return {};
    }
    std::string location() const override { return "/memory/births.sqlite"; }

    std::vector<SavedBirth> births;  // in the order saved
    std::string failNext;
    std::int64_t lastId = 0;
    std::int64_t clockMs = 1'700'000'000'000;

private:
    StoreOutcome failed() {
        StoreOutcome outcome{false, failNext};
        // One message fails one change.
        failNext.clear();
        return outcome;
    }
};
