#!/usr/bin/env python3
"""scripts/serve-web.py against what a browser, a player and a stranger send:
only the site's own files, as they are, no listings, bad paths answered (not
crashed on), slow clients let go of, and one clear line for a start that
cannot serve. Run by tests/web/run.sh; needs python3 alone."""
import gzip
import http.client
import os
import resource
import select
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "serve-web.py")


def start(*args, files=None):
    """The server's process and its port (None when it gave up); files: the
    most file descriptors it may have open."""
    few = files and (lambda: resource.setrlimit(resource.RLIMIT_NOFILE, (files, files)))
    proc = subprocess.Popen([sys.executable, SERVER, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                            preexec_fn=few)
    line = proc.stdout.readline()
    if not line:
        proc.wait()
        return proc, None
    return proc, int(line.strip().rsplit(":", 1)[1].rstrip("/"))


class ServeWeb(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        site = os.path.join(cls.tmp.name, "site")
        os.makedirs(os.path.join(site, "data"))
        os.makedirs(os.path.join(site, "sub"))
        files = {"index.html": b"<p>index", "sub/index.html": b"<p>sub", "data/a.bin": b"a" * 100,
                 "page.js": b"var page;" * 50, "page.js.gz": gzip.compress(b"var page;" * 50)}
        for name, body in files.items():
            with open(os.path.join(site, name), "wb") as f:
                f.write(body)
        with open(os.path.join(cls.tmp.name, "secret"), "wb") as f:
            f.write(b"secret")
        os.symlink(os.path.join(cls.tmp.name, "secret"), os.path.join(site, "data", "out"))
        os.symlink("../index.html", os.path.join(site, "data", "in"))
        cls.files = files
        cls.proc, cls.port = start(site, "0")

    @classmethod
    def tearDownClass(cls):
        cls.proc.terminate()
        cls.proc.wait()
        cls.proc.stdout.close()
        cls.proc.stderr.close()
        cls.tmp.cleanup()

    def get(self, path, headers=None, port=None):
        conn = http.client.HTTPConnection("127.0.0.1", port or self.port, timeout=10)
        try:
            conn.putrequest("GET", path, skip_accept_encoding=True)
            for k, v in (headers or {}).items():
                conn.putheader(k, v)
            conn.endheaders()
            r = conn.getresponse()
            return r.status, dict(r.getheaders()), r.read()
        finally:
            conn.close()

    def test_only_the_sites_files(self):
        cases = [("/", 200, b"<p>index"), ("/index.html", 200, b"<p>index"), ("/sub/", 200, b"<p>sub"),
                 ("/data/in", 200, b"<p>index"), ("/data/a.bin?v=1", 200, b"a" * 100),
                 ("/data/", 404, None), ("/data/out", 404, None), ("/missing", 404, None),
                 ("/../secret", 404, None), ("/%2e%2e/secret", 404, None), ("/data/%2e%2e/%2e%2e/secret", 404, None),
                 ("/a%00b", 404, None), ("/%00", 404, None), ("/%ED%A0%80", 404, None), ("/%FF%FE", 404, None),
                 ("/%F0%9F%98%80", 404, None)]
        for path, status, body in cases:
            with self.subTest(path=path):
                got, headers, data = self.get(path)
                self.assertEqual(got, status)
                if body is not None:
                    self.assertEqual(data, body)
                self.assertNotIn(b"secret", data)
                self.assertNotIn(b"a.bin", data)  # no listing
        # A folder without its slash goes to it, never to another host.
        for path, where in [("/data", "/data/"), ("//example.org", None), ("/sub", "/sub/")]:
            with self.subTest(path=path):
                got, headers, _ = self.get(path)
                self.assertEqual(headers.get("Location"), where)
        self.assertEqual(self.get("/")[0], 200)  # still serving
        self.assertIsNone(self.proc.poll())

    def test_files_as_they_are(self):
        # A NAME.gz is sent as itself (the page inflates it), never in NAME's place.
        for path, accept in [("/page.js", "gzip"), ("/page.js.gz", "gzip, deflate, br")]:
            with self.subTest(path=path, accept=accept):
                status, headers, body = self.get(path, {"Accept-Encoding": accept})
                self.assertEqual((status, headers.get("Content-Encoding")), (200, None))
                with open(os.path.join(self.tmp.name, "site", path[1:]), "rb") as f:
                    self.assertEqual(body, f.read())
                self.assertEqual(headers.get("Cache-Control"), "no-cache")
        _, headers, _ = self.get("/page.js")
        status, headers, body = self.get("/page.js", {"If-Modified-Since": headers["Last-Modified"]})
        self.assertEqual((status, body), (304, b""))

    def test_many_connections_at_once(self):
        # A browser opens many at once: the listen queue takes them all.
        out = subprocess.run(["ss", "-Hltn", f"sport = :{self.port}"], capture_output=True, text=True).stdout
        self.assertGreaterEqual(int(out.split()[2]), 20, out)
        socks = [socket.create_connection(("127.0.0.1", self.port), timeout=10) for _ in range(20)]
        for s in socks:
            s.sendall(b"GET /index.html HTTP/1.0\r\n\r\n")
        for s in socks:
            self.assertTrue(s.recv(100).startswith(b"HTTP/1.0 200"))
            s.close()

    def test_slow_clients(self):
        # More clients than it has file descriptors for, each sending a byte
        # now and then: a player's request is answered meanwhile, and each
        # of them is let go within twice the request's deadline of 20 s.
        proc, port = start(os.path.join(self.tmp.name, "site"), "0", files=128)
        slow = []
        try:
            for _ in range(150):
                slow.append(socket.create_connection(("127.0.0.1", port), timeout=10))
                slow[-1].sendall(b"G")
            self.assertEqual(self.get("/index.html", port=port)[0], 200)
            began, held = time.monotonic(), set(slow)
            while held and time.monotonic() - began < 40:
                for s in list(held):
                    try:
                        s.sendall(b"E")
                        if select.select([s], [], [], 0)[0] and not s.recv(100):
                            held.discard(s)
                    except OSError:
                        held.discard(s)
                time.sleep(2)
            self.assertEqual(len(held), 0, f"{len(held)} of {len(slow)} still held after 40 s")
            self.assertEqual(self.get("/index.html", port=port)[0], 200)
        finally:
            for s in slow:
                s.close()
            proc.terminate()
            proc.wait()
            proc.stdout.close()
            proc.stderr.close()

    def test_starts_that_cannot_serve(self):
        busy = socket.socket()
        busy.bind(("127.0.0.1", 0))
        busy.listen()
        taken = busy.getsockname()[1]
        site = os.path.join(self.tmp.name, "site")
        try:
            # A folder's name as a terminal may show it.
            for args, said in [([os.path.join(self.tmp.name, "none")], "no folder"),
                               ([os.path.join(self.tmp.name, "no\x1b]0;X\x07ne")], "no\\x1b]0;X\\x07ne to serve"),
                               ([site, "http"], "bad port 'http'"), ([site, "70000"], "bad port '70000'"),
                               ([site, "-1"], "bad port"), ([site, "1", "2"], "usage")]:
                with self.subTest(args=args):
                    proc, port = start(*args)
                    err = proc.stderr.read()
                    proc.stdout.close()
                    proc.stderr.close()
                    self.assertIsNone(port)
                    self.assertEqual(proc.returncode, 2)
                    self.assertIn(said, err)
                    self.assertEqual(err.count("\n"), 1, err)
            # A busy port: the next free one, and a line saying so.
            proc, port = start(site, str(taken))
            try:
                self.assertNotIn(port, (None, taken))
                self.assertIn(f"port {taken} is busy, serving on {port}", proc.stderr.readline())
            finally:
                proc.terminate()
                proc.wait()
                proc.stdout.close()
                proc.stderr.close()
        finally:
            busy.close()


if __name__ == "__main__":
    unittest.main()
