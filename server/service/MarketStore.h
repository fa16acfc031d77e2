#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "service/MarketRecords.h"

// A store that cannot be used: unreachable, unreadable, or made by a newer build. The text is for
// the operator and names no secret.
class MarketStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One identity's report, as the detail request carries it.
struct IdentityReport {
    std::string identHash;
    ReactionReport report;
};

// The market's storage. Every operation is one transaction, safe to call from many threads at
// once and from many service processes on one database: nothing is kept between calls.
class MarketStore {
public:
    virtual ~MarketStore() = default;

    // What the log may say about the store (a path or a host, never a password).
    virtual std::string Describe() const = 0;
    virtual int SchemaVersion() = 0;

    virtual std::vector<MarketCategory> Categories() = 0;

    virtual bool HasIdentity(const std::string& identHash) = 0;
    virtual void AddIdentity(const std::string& identHash, std::int64_t now) = 0;

    // Stores the skins and their pictures, and counts each as an upload of its owner; returns the
    // new ids in order.
    virtual std::vector<std::int64_t> AddSkins(const std::vector<NewSkin>& skins) = 0;
    virtual int UploadsSince(const std::string& ownerHash, std::int64_t since) = 0;
    virtual std::int64_t SkinCount() = 0;
    virtual std::optional<StoredSkin> FindSkin(std::int64_t id) = 0;
    virtual std::vector<StoredSkin> ListSkins(const SkinQuery& query) = 0;
    virtual OwnerChange ChangeSkin(const SkinChange& change) = 0;
    // Removes the skin, its picture and its reactions.
    virtual OwnerChange DeleteSkin(std::int64_t id, const std::string& ownerHash) = 0;
    virtual std::optional<StoredPicture> Picture(const std::string& pictureKey) = 0;

    // Sets or clears each identity's reactions and adds the downloads. A report for a skin that
    // does not exist, or that is private to another identity, is skipped.
    virtual void ApplyReports(const std::vector<IdentityReport>& reports) = 0;
    virtual SkinCounters Counters(std::int64_t skinId) = 0;

    virtual int FeedbackSince(const std::string& emailFolded, std::int64_t since) = 0;
    virtual void AddFeedback(const NewFeedback& feedback) = 0;
};
