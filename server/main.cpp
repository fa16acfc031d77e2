// quillmar-market: the reference market service. See `quillmar-market --help`.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "service/MarketHttpServer.h"
#include "service/MarketOptions.h"
#include "service/MarketStoreFactory.h"
#include "service/RequestLog.h"
#include "service/SampleSkins.h"

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

int run(const MarketOptions& options, RequestLog& log, const sigset_t& stopSignals) {
    auto store = MarketStoreFactory::Open(options.db, options.DbConnections());
    if (options.seed && store->SkinCount() == 0) {
        const int added = SampleSkins::Seed(*store, MarketService::SystemClock());
        log.Note("added " + std::to_string(added) + " sample skins");
    }
    {
        MarketHttpServer server(*store, options, log);
        const int port = server.Bind();
        log.Note(std::string("listening on ") + (options.tlsCert.empty() ? "http://" : "https://") +
                 options.listenHost + ":" + std::to_string(port) + " with " + store->Describe());
        std::thread signals([&server, &stopSignals, &log] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            log.Note("stopping: the requests in flight finish first");
            server.Stop();
        });
        server.Serve();
        // Serve returns only after a stop signal, so the signal thread has finished its work.
        signals.join();
    }
    store.reset();
    log.Note("stopped");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The stop signals are taken by one thread with sigwait; every other thread blocks them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that goes away mid-answer must not end the service.
    signal(SIGPIPE, SIG_IGN);

    const auto parsed = MarketOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), environment);
    if (!parsed.error.empty()) {
        std::cerr << "quillmar-market: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << MarketOptions::Usage();
        return 0;
    }
    RequestLog log(STDERR_FILENO);
    try {
        return run(parsed.options, log, stopSignals);
    } catch (const std::exception& error) {
        log.Note(error.what());
        return 1;
    }
}
