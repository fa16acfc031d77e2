// Costs of the web layer on the main thread: one Step() with requests in flight (paid every
// frame), and whole loopback round trips of a skin picture and of a skin upload form.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../tests/platform/web/LocalServer.h"
#include "platform/texture/PngCodec.h"
#include "platform/web/WebClient.h"

namespace {

std::string skinPng(int size) {
    Texture2D texture(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            texture.SetPixel32(x, y,
                               {static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5),
                                static_cast<std::uint8_t>(x ^ y), 255});
        }
    }
    const PngEncodeResult encoded = PngCodec::Encode(texture);
    return {encoded.bytes.begin(), encoded.bytes.end()};
}

void runUntilDone(WebClient& client, const std::shared_ptr<WebRequest>& request) {
    client.Send(request);
    while (!request->isDone()) client.Step();
}

// Steps the client, with a short pause between steps (as frames have), until `done`.
template <class Done>
void stepUntil(WebClient& client, Done done) {
    while (!done()) {
        client.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// Step() while `range(0)` requests wait for answers that the server holds back: every one of them
// is held in a handler of its own (the server has a worker for each), so all are in flight.
void BM_StepWithRequestsInFlight(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Gates gates;
    std::atomic<std::size_t> held{0};
    LocalServer server;
    server.http().new_task_queue = [count] { return new httplib::ThreadPool(count + 1); };
    server.http().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        ++held;
        gates.Wait("held");
        res.set_content("ok", "text/plain");
    });
    server.Start();
    std::vector<std::shared_ptr<WebRequest>> requests;
    {
        WebClient client;
        // A few at a time: the test server's listen queue holds five connections, and a connection
        // beyond them waits a second for its retry.
        constexpr std::size_t kBatch = 4;
        for (std::size_t i = 0; i < count; ++i) {
            requests.push_back(WebRequest::Get(server.url("/held")));
            client.Send(requests.back());
            if (requests.size() % kBatch == 0)
                stepUntil(client, [&] { return held.load() == requests.size(); });
        }
        stepUntil(client, [&] { return held.load() == count; });
        for (auto _ : state) client.Step();
        gates.OpenAll();
        for (const auto& request : requests) stepUntil(client, [&] { return request->isDone(); });
    }
    state.counters["in_flight"] = static_cast<double>(count);
}
BENCHMARK(BM_StepWithRequestsInFlight)->Arg(0)->Arg(16)->Arg(64);

void BM_PictureRoundTrip(benchmark::State& state) {
    const std::string png = skinPng(static_cast<int>(state.range(0)));
    LocalServer server;
    server.http().Get("/skin.png", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    server.Start();
    WebClient client;
    for (auto _ : state) {
        auto request = WebRequest::GetTexture(server.url("/skin.png"));
        runUntilDone(client, request);
        if (!request->texture()) state.SkipWithError("no texture");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * png.size()));
}
BENCHMARK(BM_PictureRoundTrip)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);

void BM_UploadFormRoundTrip(benchmark::State& state) {
    const std::string png = skinPng(128);
    LocalServer server;
    server.http().Post("/upload", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.has_file("file") ? "stored" : "missing", "text/plain");
    });
    server.Start();
    WebClient client;
    for (auto _ : state) {
        auto request = WebRequest::PostMultipart(
            server.url("/upload"),
            {MultipartFormSection::Text("name", "Night knight"),
             MultipartFormSection::File("file", {png.begin(), png.end()}, "skin.png", "image/png")});
        request->SetRequestHeader("hash", "h");
        runUntilDone(client, request);
        if (request->text() != "stored") state.SkipWithError("upload not stored");
    }
}
BENCHMARK(BM_UploadFormRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
