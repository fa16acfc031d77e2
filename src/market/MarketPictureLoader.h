#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class Texture2D;

// Loads the pictures of a skin list through NetWorkUtil, a few at a time in the order asked. Each
// request says whether it is still wanted: one whose list item has scrolled away by the time its turn
// comes is dropped unsent, so the pictures of the items in view go first. A picture address from the
// service is fetched only over http or https (anything else is refused, logged, and reported as no
// picture at once). Answers that arrive after the loader is gone are dropped.
class MarketPictureLoader {
public:
    using Done = std::function<void(std::shared_ptr<Texture2D>)>;
    using Wanted = std::function<bool()>;

    static constexpr int kMaxInFlight = 6;

    MarketPictureLoader();
    ~MarketPictureLoader();
    MarketPictureLoader(const MarketPictureLoader&) = delete;
    MarketPictureLoader& operator=(const MarketPictureLoader&) = delete;

    // A picture named by a market answer.
    void LoadRemote(const std::string& url, Wanted wanted, Done done);
    // A picture file of this machine that the application wrote itself (the market cache).
    void LoadFile(const std::string& path, Wanted wanted, Done done);
    // Drops every waiting request that is no longer wanted.
    void DropUnwanted();
    // Drops every waiting request; the ones in flight finish unseen.
    void Clear();

    std::size_t waiting() const { return queue_.size(); }
    int inFlight() const { return inFlight_; }

private:
    struct Entry {
        std::string url;
        Wanted wanted;
        Done done;
    };
    void enqueue(Entry entry);
    void pump();
    void finished(const Done& done, std::shared_ptr<Texture2D> picture);

    std::deque<Entry> queue_;
    int inFlight_ = 0;
    // Answers of requests started by an earlier Clear() generation are not shown.
    int generation_ = 0;
    std::shared_ptr<MarketPictureLoader*> self_;
};
