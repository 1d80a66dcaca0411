// quorvel-fensterhelfer: what the end-to-end check needs from the X server beyond xdotool.
//   schliessen WINDOW   asks the window to close, as a window manager's close button does
//   bild WINDOW FILE    saves what the screen shows of the window as a PNG

#include <xcb/xcb.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

// xcb hands out replies allocated with malloc, and the caller has to free them. A missing reply is
// a null pointer, for which unique_ptr does not call free.
template <typename T>
using Antwort = std::unique_ptr<T, decltype(&std::free)>;

// The 0 tells the server to create the atom if it does not exist yet, so XCB_ATOM_NONE comes back
// only when the request itself failed.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    Antwort<xcb_intern_atom_reply_t> a(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return a ? a->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

int Schliessen(xcb_connection_t* c, xcb_window_t fenster) {
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    // Format 32 means that the data is read as 32-bit words: the first names the protocol, the
    // second is the time.
    e.format = 32;
    e.window = fenster;
    e.type = Atom(c, "WM_PROTOCOLS");
    e.data.data32[0] = Atom(c, "WM_DELETE_WINDOW");
    e.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever events that client has selected.
    xcb_send_event(c, 0, fenster, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
    // A round trip: the server has handled the request before the connection closes, which
    // could otherwise drop it.
    Antwort<xcb_get_input_focus_reply_t> fokus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr),
                                               &std::free);
    return fokus ? 0 : 1;
}

int Bild(xcb_connection_t* c, xcb_screen_t* bildschirm, xcb_window_t fenster, const char* datei) {
    Antwort<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, fenster), nullptr), &std::free);
    // Maps the window's own corner to the root window. The position in the geometry reply would
    // not do, as it is relative to the parent, which may be a frame of the window manager.
    Antwort<xcb_translate_coordinates_reply_t> t(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, fenster, bildschirm->root, 0, 0), nullptr),
        &std::free);
    if (!g || !t) return 1;
    // Read from the root window and not from the window itself, so anything lying over it is in
    // the picture too.
    Antwort<xcb_get_image_reply_t> b(xcb_get_image_reply(c,
                                                         xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, bildschirm->root,
                                                                       t->dst_x, t->dst_y, g->width, g->height, ~0u),
                                                         nullptr),
                                     &std::free);
    if (!b || b->depth < 24) return 1;
    const int länge = xcb_get_image_data_length(b.get());
    // The image below reads four bytes for each pixel without padding, so a shorter reply would be
    // read past its end. A window of 415 by 342 needs 567720 bytes.
    if (länge < g->width * g->height * 4) return 1;
    const QImage bild(xcb_get_image_data(b.get()), g->width, g->height, g->width * 4, QImage::Format_RGB32);
    // The QImage above only refers to the reply's memory; copy() gives the saved image data of its
    // own.
    return bild.copy().save(QString::fromLocal8Bit(datei), "PNG") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "bild") == 0 && argc < 4)) {
        std::fputs("usage: quorvel-fensterhelfer schliessen WINDOW | bild WINDOW FILE\n", stderr);
        return 2;
    }
    int nummer = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &nummer);
    // xcb_connect does not return null on failure, so the error has to be asked for, and before
    // any request is made.
    if (xcb_connection_has_error(c)) {
        std::fputs("quorvel-fensterhelfer: cannot open the display\n", stderr);
        return 1;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // The display name may select a screen other than the first; its number came from xcb_connect,
    // and the iterator has to be moved there step by step.
    for (int i = 0; i < nummer && it.rem; ++i)
        xcb_screen_next(&it);
    // Base 0 accepts the window number in decimal and as hexadecimal with 0x.
    const auto fenster = static_cast<xcb_window_t>(std::stoul(argv[2], nullptr, 0));
    // The result is the exit code: 0 for success, 1 for a failed request, 2 for an unknown
    // command, as for wrong usage above.
    const int ergebnis = std::strcmp(argv[1], "schliessen") == 0 ? Schliessen(c, fenster)
                         : std::strcmp(argv[1], "bild") == 0     ? Bild(c, it.data, fenster, argv[3])
                                                                 : 2;
    xcb_disconnect(c);
    return ergebnis;
}
