#!/usr/bin/env python3
"""Serves a folder (default build-web/site) on 127.0.0.1 until stopped, and
prints its address on a line of its own.
Usage: serve-web.py [FOLDER] [PORT]
PORT defaults to 8650, so a browser keeps one origin (and one offline copy)
from run to run; when it is busy the next few are tried, then any free one,
and a line on standard error says so. PORT 0 takes any free one.
Only files inside FOLDER are served (no listings, no links out of it), as
they are: the site stores its large files compressed and the page inflates
them. Every reply says no-cache: the browser asks again each time (a 304
when unchanged), so a new build is seen at once. A request is read and
answered within 20 seconds or let go (a client that sends a byte now and
then included), and at most 64 clients are held at once: past that the one
waiting longest for its request goes."""
import email.utils
import errno
import functools
import http.server
import os
import socket
import sys
import threading
import time
import urllib.parse

kDefaultPort = 8650
kTries = 10  # ports from the asked one before any free one
kDeadline = 20  # seconds for a request, from waiting for it to its last byte sent
kMostClients = 64  # a browser opens a few; the file descriptors stay far from their limit


class Handler(http.server.SimpleHTTPRequestHandler):
    # WebAssembly compiles as it downloads only when served as such.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}
    timeout = kDeadline  # each read and write, within the request's own deadline

    def handle_one_request(self):
        self.server.hold(self.connection, waiting=True)
        super().handle_one_request()

    def parse_request(self):
        # The request is in: answering it is no longer waiting.
        self.server.hold(self.connection, waiting=False)
        return super().parse_request()

    def site_file(self, parts):
        """The real path of parts under the site, or None when it lies outside."""
        root = self.directory
        real = os.path.realpath(os.path.join(root, *parts))
        return real if real == root or real.startswith(root + os.sep) else None

    def send_head(self):
        raw = urllib.parse.urlsplit(self.path).path
        try:
            name = urllib.parse.unquote(raw, errors="strict")
        except UnicodeDecodeError:
            name = "\0"  # not UTF-8 (a lone surrogate among others): no such file
        parts = [p for p in name.split("/") if p not in ("", ".")]
        path = None if "\0" in name or ".." in parts else self.site_file(parts)
        if path and os.path.isdir(path):
            if not raw.endswith("/"):
                self.send_response(301)
                self.send_header("Location", urllib.parse.quote("/" + "/".join(parts) + "/"))
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            path = self.site_file(parts + ["index.html"])
        if not path or not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        modified = os.path.getmtime(path)
        try:
            f = open(path, "rb")
        except OSError:
            self.send_error(404, "File not found")
            return None
        # Dated by the file itself: a browser asking whether its copy is
        # still current hears so without the bytes again.
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    f.close()
                    self.send_response(304)
                    self.send_common(modified)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        self.send_response(200)
        self.send_common(modified)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        self.end_headers()
        return f

    def send_common(self, modified):
        self.send_header("Last-Modified", self.date_time_string(int(modified)))
        self.send_header("Cache-Control", "no-cache")

    def log_message(self, *args):
        pass  # a player needs no request log


class Server(http.server.ThreadingHTTPServer):
    request_queue_size = 128  # a browser opens many connections at once

    def __init__(self, *args):
        self.held = {}  # connection -> [deadline of its request, waiting for it]
        self.lock = threading.RLock()  # shutdown_request takes it, within process_request too
        super().__init__(*args)
        threading.Thread(target=self.keep_deadlines, daemon=True).start()

    def hold(self, connection, waiting):
        """A request begins (its deadline starts) or is in (no longer waiting)."""
        with self.lock:
            if connection in self.held:
                if waiting:
                    self.held[connection] = [time.monotonic() + kDeadline, True]
                else:
                    self.held[connection][1] = False

    def let_go(self, connection):
        """Ends whatever its thread waits for at once (called with the lock held)."""
        del self.held[connection]
        try:
            connection.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass

    def keep_deadlines(self):
        while True:
            time.sleep(0.5)
            with self.lock:
                now = time.monotonic()
                for connection in [c for c, (deadline, _) in self.held.items() if deadline < now]:
                    self.let_go(connection)

    def process_request(self, request, client_address):
        with self.lock:
            if len(self.held) >= kMostClients:
                waiting = [c for c, (_, w) in self.held.items() if w]
                if not waiting:  # every one being answered: this one waits for another visit
                    self.shutdown_request(request)
                    return
                self.let_go(min(waiting, key=lambda c: self.held[c][0]))
            self.held[request] = [time.monotonic() + kDeadline, True]
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self.lock:
            self.held.pop(request, None)
        super().shutdown_request(request)

    def handle_error(self, request, client_address):
        # A browser that leaves in the middle of a file is no fault of ours.
        if not isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            super().handle_error(request, client_address)


def fail(text):
    print("serve-web.py: " + text, file=sys.stderr)
    sys.exit(2)


def shown(text):
    """text as a terminal may show it: control characters, and bytes that
    were no UTF-8, as \\xHH."""
    def one(c):
        if 0xDC80 <= ord(c) <= 0xDCFF:  # a byte Python could not decode
            return f"\\x{ord(c) - 0xDC00:02x}"
        return c if c.isprintable() else f"\\x{ord(c):02x}" if ord(c) < 0x100 else f"\\u{ord(c):04x}"
    return "".join(one(c) for c in text)


def bind(handler, port):
    """The server on port, or on the next free one of a few, or on any."""
    ports = [port] if port == 0 else [p for p in range(port, port + kTries) if p <= 65535] + [0]
    for p in ports:
        try:
            server = Server(("127.0.0.1", p), handler)
        except OSError as e:
            if e.errno != errno.EADDRINUSE:
                fail(f"cannot serve on port {p}: {e.strerror}")
            continue
        if p != port:
            print(f"serve-web.py: port {port} is busy, serving on {server.server_address[1]} instead",
                  file=sys.stderr, flush=True)
        return server
    fail("no free port")


def main():
    if len(sys.argv) > 3:
        fail("usage: serve-web.py [FOLDER] [PORT]")
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    if not os.path.isdir(folder):
        fail(f"no folder {shown(folder)} to serve (./play-web builds it)")
    text = sys.argv[2] if len(sys.argv) > 2 else str(kDefaultPort)
    if not (text.isascii() and text.isdigit()) or int(text) > 65535:
        fail(f"bad port {text[:20]!r}: a number from 0 to 65535")
    handler = functools.partial(Handler, directory=os.path.realpath(folder))
    with bind(handler, int(text)) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
