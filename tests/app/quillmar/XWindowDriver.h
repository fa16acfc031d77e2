/*
 * Finds another process's window by its process id, then reads its size and pixels or sends it
 * mouse and close events, all over one xcb connection. The constructor connects and looks up the
 * atoms; FindWindowOf stores the window id that the size, pixel and event methods then use. So the
 * order is connected(), then FindWindowOf until it returns true, then the rest. Queries block
 * until the server replies, while events are only sent and flushed, so a caller has to watch for
 * their effect itself.
 */
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The top-level window of another process on the X display, driven as a person would through the
// X server: left-button presses and releases, the window manager's close request, and its pixels.
// The events are sent to the window itself, so no window manager is needed.
class XWindowDriver {
public:
    struct Rgb {
        int r, g, b;
    };

    // The named display (":3"), else that of DISPLAY; a connection the busy server refuses is tried
    // again a few times.
    explicit XWindowDriver(const char* display = nullptr) {
        // 50 attempts with 100 ms between them give the server about 5 seconds of pauses before
        // giving up.
        for (int attempt = 0; attempt < 50; ++attempt) {
            connection_ = xcb_connect(display, nullptr);
            if (!xcb_connection_has_error(connection_)) break;
            // xcb_connect returns an object even when it fails, and that must be released too; the
            // null afterwards marks the failure if this was the last attempt.
            xcb_disconnect(connection_);
            connection_ = nullptr;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!connection_) return;
        // The root of the first screen; windows on other screens are not searched.
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        pidAtom_ = Atom("_NET_WM_PID");
        protocolsAtom_ = Atom("WM_PROTOCOLS");
        deleteAtom_ = Atom("WM_DELETE_WINDOW");
    }
    ~XWindowDriver() {
        if (connection_) xcb_disconnect(connection_);
    }
    // The destructor closes the connection, so a copy would close it a second time.
    XWindowDriver(const XWindowDriver&) = delete;
    XWindowDriver& operator=(const XWindowDriver&) = delete;

    static bool HaveDisplay() {
        const char* display = std::getenv("DISPLAY");
        return display && *display;
    }
    // An xcb connection that has failed stays failed, so false here is final for this object.
    bool connected() const { return connection_ && !xcb_connection_has_error(connection_); }

    // The shown top-level window of the process, at least 100 pixels wide; false while there is none.
    bool FindWindowOf(int pid) {
        // Forgets the earlier window first, so a failed search leaves no stale id behind.
        window_ = 0;
        auto* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr);
        if (!tree) return false;
        // The list lies inside the reply, so the reply is freed only after the loop. Only direct
        // children of the root are looked at, and the first match ends the search.
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int k = 0; k < xcb_query_tree_children_length(tree) && !window_; ++k) {
            if (PidOf(children[k]) == pid && Shown(children[k])) window_ = children[k];
        }
        std::free(tree);
        return window_ != 0;
    }

    // Asked from the server on each call, so a resize shows at once; 0 when the window cannot be
    // queried.
    int width() const { return Geometry().first; }
    int height() const { return Geometry().second; }

    // The colours of a w x h block of window pixels from (x, y), row by row; empty while the
    // window cannot be read.
    std::vector<Rgb> Pixels(int x, int y, int w, int h) const {
        std::vector<Rgb> pixels;
        // A hidden window, or a rectangle reaching beyond the window and its border, makes the
        // server answer with an error, which arrives here as a null reply.
        auto* image = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, static_cast<std::int16_t>(x),
                          static_cast<std::int16_t>(y), static_cast<std::uint16_t>(w),
                          static_cast<std::uint16_t>(h), ~0u),
            nullptr);
        if (!image) return pixels;
        const int length = xcb_get_image_data_length(image);
        const std::uint8_t* data = xcb_get_image_data(image);  // B, G, R, x per pixel at depth 24
        // Four bytes a pixel: a 10 x 2 block needs 80. A shorter reply, as from a shallower depth,
        // yields an empty result instead of a read past the end.
        if (length >= w * h * 4) {
            for (int k = 0; k < w * h; ++k)
                pixels.push_back(Rgb{data[4 * k + 2], data[4 * k + 1], data[4 * k]});
        }
        std::free(image);
        return pixels;
    }
    std::optional<Rgb> Pixel(int x, int y) const {
        const auto pixels = Pixels(x, y, 1, 1);
        if (pixels.empty()) return std::nullopt;
        return pixels.front();
    }

    void Press(int x, int y) { Button(XCB_BUTTON_PRESS, x, y, 0); }
    // The state field holds the buttons down just before the event, so a release carries button 1
    // and a press carries none.
    void Release(int x, int y) { Button(XCB_BUTTON_RELEASE, x, y, XCB_BUTTON_MASK_1); }

    // What the window manager's close button sends.
    void RequestClose() {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        // Format 32 makes the receiver read the data as 32-bit values: the protocol atom first,
        // then the time.
        event.format = 32;
        event.window = window_;
        event.type = protocolsAtom_;
        event.data.data32[0] = deleteAtom_;
        event.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the event to the client that created the
        // window, whatever events it selected.
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

private:
    // The 0 lets the server create a missing atom, so the result is 0 only when the request fails.
    // The name is sent with its length, without the terminating zero.
    xcb_atom_t Atom(const char* name) const {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }

    // Asks for one 32-bit unit, while the length checked below is in bytes, hence 4. A window
    // without the property gives -1, which matches no real process.
    int PidOf(xcb_window_t window) const {
        auto* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1),
            nullptr);
        int pid = -1;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            pid = static_cast<int>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    // Viewable means the window and its ancestors are all mapped; the width is asked only after
    // that.
    bool Shown(xcb_window_t window) const {
        auto* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (!viewable) return false;
        auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        const bool big = geometry && geometry->width >= 100;
        std::free(geometry);
        return big;
    }

    std::pair<int, int> Geometry() const {
        auto* geometry = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window_), nullptr);
        std::pair<int, int> size{0, 0};
        if (geometry) size = {geometry->width, geometry->height};
        std::free(geometry);
        return size;
    }

    void Button(std::uint8_t type, int x, int y, std::uint16_t state) {
        xcb_button_press_event_t event{};
        event.response_type = type;
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = root_;
        event.event = window_;
        event.child = XCB_NONE;
        event.event_x = static_cast<std::int16_t>(x);
        event.event_y = static_cast<std::int16_t>(y);
        event.root_x = static_cast<std::int16_t>(x);
        event.root_y = static_cast<std::int16_t>(y);
        event.state = state;
        event.same_screen = 1;
        xcb_send_event(connection_, 0, window_, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        // xcb buffers requests, so without the flush the event could wait here until some later
        // call.
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    // 0 until FindWindowOf succeeds.
    xcb_window_t window_ = 0;
    xcb_atom_t pidAtom_ = 0;
    xcb_atom_t protocolsAtom_ = 0;
    xcb_atom_t deleteAtom_ = 0;
};
