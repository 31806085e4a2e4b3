#!/usr/bin/env python3
"""The page server: code and data go out gzip-compressed, with the headers a
browser needs to unpack them, only to a client that accepts gzip; pictures and
missing files as before."""
import gzip
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request

SERVER = os.path.join(os.path.dirname(__file__), "../../tools/serve_web/serve_web.py")
WASM = bytes(range(256)) * 400  # compressible, like the real module


class ServeWebTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.TemporaryDirectory()
        for name, body in [("huefire_web.wasm", WASM), ("index.html", b"<!doctype html><p>hi</p>" * 50),
                           ("icon-192.png", b"\x89PNG" + b"\0" * 2000)]:
            with open(os.path.join(cls.site.name, name), "wb") as f:
                f.write(body)
        cls.server = subprocess.Popen([sys.executable, SERVER, cls.site.name, "--port", "0"], stdout=subprocess.PIPE,
                                      text=True)
        cls.url = cls.server.stdout.readline().split()[1]

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.site.cleanup()

    def fetch(self, path, encoding, method="GET"):
        headers = {"Accept-Encoding": encoding} if encoding is not None else {}
        request = urllib.request.Request(self.url + path, headers=headers, method=method)
        with urllib.request.urlopen(request) as r:
            return r.headers, r.read()

    def test_what_is_compressed(self):
        # path, Accept-Encoding, compressed?, content type, the body once unpacked
        cases = [
            ("huefire_web.wasm", "gzip, deflate, br", True, "application/wasm", WASM),
            ("huefire_web.wasm", None, False, "application/wasm", WASM),
            ("huefire_web.wasm", "br", False, "application/wasm", WASM),
            ("huefire_web.wasm", "gzip;q=0, br", False, "application/wasm", WASM),
            ("huefire_web.wasm", "gzip;q=oops", False, "application/wasm", WASM),
            ("", "gzip", True, "text/html", None),  # the folder's index
            ("icon-192.png", "gzip", False, "image/png", None),
        ]
        for path, encoding, compressed, kind, want in cases:
            with self.subTest(path=path, encoding=encoding):
                headers, body = self.fetch(path, encoding)
                self.assertEqual(headers.get("Content-Type"), kind)
                self.assertEqual(headers.get("Cache-Control"), "no-cache")
                self.assertEqual(int(headers["Content-Length"]), len(body))
                if compressed:
                    self.assertEqual(headers.get("Content-Encoding"), "gzip")
                    self.assertEqual(headers.get("Vary"), "Accept-Encoding")
                    body = gzip.decompress(body)
                else:
                    self.assertIsNone(headers.get("Content-Encoding"))
                if want is not None:
                    self.assertEqual(body, want)

    def test_compressed_module_is_smaller(self):
        headers, body = self.fetch("huefire_web.wasm", "gzip")
        self.assertLess(len(body), len(WASM) // 10)

    def test_head_sends_headers_only(self):
        headers, body = self.fetch("huefire_web.wasm", "gzip", method="HEAD")
        self.assertEqual(headers.get("Content-Encoding"), "gzip")
        self.assertGreater(int(headers["Content-Length"]), 0)
        self.assertEqual(body, b"")

    def test_a_file_that_changed_is_served_anew(self):
        path = os.path.join(self.site.name, "changing.js")
        for text in (b"var a = 1;" * 100, b"var b = 2;" * 300):
            with open(path, "wb") as f:
                f.write(text)
            _, body = self.fetch("changing.js", "gzip")
            self.assertEqual(gzip.decompress(body), text)

    def test_missing_file_is_404(self):
        with self.assertRaises(urllib.error.HTTPError) as e:
            self.fetch("nothing.wasm", "gzip")
        self.assertEqual(e.exception.code, 404)


if __name__ == "__main__":
    unittest.main()
