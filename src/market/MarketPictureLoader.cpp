/*
 * Queues picture loads and hands the results to the Done handlers, with at most kMaxInFlight
 * transfers counted at once. Both Load methods end in enqueue, which calls pump; pump sends
 * entries until the slots are full, and finished frees a slot and pumps again. Clear moves
 * generation_ on, which cuts older answers off from their handlers.
 */
#include "market/MarketPictureLoader.h"

#include <utility>

#include "market/MarketPictureUrl.h"
#include "market/NetWorkUtil.h"
#include "platform/runtime/Debug.h"
#include "platform/texture/Texture2D.h"

MarketPictureLoader::MarketPictureLoader() : self_(std::make_shared<MarketPictureLoader*>(this)) {}

MarketPictureLoader::~MarketPictureLoader() = default;

void MarketPictureLoader::LoadRemote(const std::string& url, Wanted wanted, Done done) {
    if (!MarketPictureUrl::IsFetchable(url)) {
        Debug::LogWarning("Market picture not loaded, not an http or https address: " + url);
        if (done) done(nullptr);
        return;
    }
    enqueue({url, std::move(wanted), std::move(done)});
}

void MarketPictureLoader::LoadFile(const std::string& path, Wanted wanted, Done done) {
    enqueue({path, std::move(wanted), std::move(done)});
}

void MarketPictureLoader::enqueue(Entry entry) {
    queue_.push_back(std::move(entry));
    pump();
}

void MarketPictureLoader::DropUnwanted() {
    std::erase_if(queue_, [](const Entry& e) { return e.wanted && !e.wanted(); });
}

void MarketPictureLoader::Clear() {
    queue_.clear();
    ++generation_;
    // Answers of the old generation return before finished, so they would never lower this count
    // themselves.
    inFlight_ = 0;
}

void MarketPictureLoader::pump() {
    while (inFlight_ < kMaxInFlight && !queue_.empty()) {
        Entry entry = std::move(queue_.front());
        queue_.pop_front();
        // A dropped entry takes no slot and its Done handler is not called.
        if (entry.wanted && !entry.wanted()) continue;
        ++inFlight_;
        std::weak_ptr<MarketPictureLoader*> self = self_;
        NetWorkUtil::Instance()->GetTexture(
            entry.url, [self, generation = generation_,
                        done = std::move(entry.done)](std::shared_ptr<Texture2D> picture) {
                const auto alive = self.lock();
                if (!alive) return;
                MarketPictureLoader* loader = *alive;
                if (generation != loader->generation_) return;
                loader->finished(done, std::move(picture));
            });
    }
}

void MarketPictureLoader::finished(const Done& done, std::shared_ptr<Texture2D> picture) {
    // Lowered before the handler runs: a Clear inside it sets the count to 0, and lowering
    // afterwards would make it -1.
    --inFlight_;
    // A handler may clear the loader; then this answer sends nothing more.
    const int generation = generation_;
    if (done) done(std::move(picture));
    if (generation == generation_) pump();
}
