#!/usr/bin/env python3
"""Loopback HTTP(S) server for the download tests.

Binds 127.0.0.1 on a free port and prints the port on its first stdout line.
With --cert and --key it speaks HTTPS. It stops when its standard input
closes (the test process went away) or after --lifetime seconds, whichever
comes first, so it never outlives a test run.

Routes:
  /cp.xml           a small XML document
  /cp-unsized.xml   the same without Content-Length (ends when the connection closes)
  /picture.png      a 3x2 PNG (pixel (x, y) = (40x, 80y, 200, 255))
  /not-a-picture    text served as image/png
  /huge             50 MiB with Content-Length, generated on the fly
  /huge-unsized     50 MiB without Content-Length (ends when the connection closes)
  /hang             reads the request and never answers
  /status/NNN       an empty response with status NNN
  /redirect?to=URL  302 to URL
  /redirect-loop    302 to itself
  anything else     with --site DIR, the file DIR/<path> when there is one, or, when
                    DIR/<path>.route holds a route above (say /huge), that route;
                    otherwise 404. Files are read at each request, so a test may
                    change them between requests.
"""

import argparse
import http.server
import os
import ssl
import struct
import sys
import threading
import urllib.parse
import zlib

XML = (b'<?xml version="1.0" encoding="utf-8"?>\n'
       b'<cpads><!-- promoted games -->\n'
       b'  <interstitialads><ad><identifier>com.example.other</identifier></ad></interstitialads>\n'
       b'</cpads>\n')
HUGE_BYTES = 50 * 1024 * 1024
CHUNK = b'x' * (64 * 1024)
SITE_TYPES = {'.xml': 'application/xml', '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg'}
stopping = threading.Event()
site_root = None


def png_chunk(kind, data):
    body = kind + data
    return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)


def make_png(width=3, height=2):
    rows = b''
    for y in range(height):
        rows += b'\x00' + b''.join(bytes((40 * x, 80 * y, 200, 255)) for x in range(width))
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
            png_chunk(b'IDAT', zlib.compress(rows)) + png_chunk(b'IEND', b''))


PNG = make_png()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type='text/plain'):
        self.send_response(status)
        self.send_header('Content-Type', content_type)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_unsized(self, body):
        self.send_response(200)
        self.send_header('Connection', 'close')
        self.end_headers()
        self.close_connection = True
        self.wfile.write(body)

    def send_huge(self, sized):
        self.send_response(200)
        self.send_header('Content-Type', 'application/octet-stream')
        if sized:
            self.send_header('Content-Length', str(HUGE_BYTES))
        else:
            self.send_header('Connection', 'close')
            self.close_connection = True
        self.end_headers()
        for _ in range(HUGE_BYTES // len(CHUNK)):
            self.wfile.write(CHUNK)

    def redirect(self, location):
        self.send_response(302)
        self.send_header('Location', location)
        self.send_header('Content-Length', '0')
        self.end_headers()

    def do_GET(self):
        # Clients that cut a body off are part of the tests, not server errors.
        try:
            self.route()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            self.close_connection = True

    def route(self, path=None):
        url = urllib.parse.urlsplit(self.path)
        aliased = path is not None
        path = path or url.path
        if path == '/cp.xml':
            self.send_body(200, XML, 'application/xml')
        elif path == '/cp-unsized.xml':
            self.send_unsized(XML)
        elif path == '/picture.png':
            self.send_body(200, PNG, 'image/png')
        elif path == '/not-a-picture':
            self.send_body(200, b'this is not a picture', 'image/png')
        elif path in ('/huge', '/huge-unsized'):
            self.send_huge(path == '/huge')
        elif path == '/hang':
            stopping.wait(120)
            self.close_connection = True
        elif path.startswith('/status/') and path[8:].isdigit():
            self.send_body(int(path[8:]), b'')
        elif path == '/redirect':
            self.redirect(urllib.parse.parse_qs(url.query).get('to', ['/'])[0])
        elif path == '/redirect-loop':
            self.redirect('/redirect-loop')
        elif not self.serve_site(path, aliased):
            self.send_body(404, b'not found')

    def site_file(self, path):
        if site_root is None:
            return None
        name = os.path.realpath(os.path.join(site_root, urllib.parse.unquote(path).lstrip('/')))
        return name if name.startswith(site_root + os.sep) else None

    def serve_site(self, path, aliased):
        name = self.site_file(path)
        if name is None:
            return False
        if os.path.isfile(name):
            with open(name, 'rb') as f:
                body = f.read()
            self.send_body(200, body, SITE_TYPES.get(os.path.splitext(name)[1], 'application/octet-stream'))
            return True
        if os.path.isfile(name + '.route'):
            with open(name + '.route') as f:
                target = f.read().strip()
            if target.startswith('/') and not aliased:  # one hop: a route file never leads to another
                self.route(target)
                return True
        return False


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--cert')
    parser.add_argument('--key')
    parser.add_argument('--lifetime', type=float, default=600)
    parser.add_argument('--site')
    args = parser.parse_args()
    global site_root
    if args.site:
        site_root = os.path.realpath(args.site)

    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)

    threading.Thread(target=server.serve_forever, kwargs={'poll_interval': 0.05}, daemon=True).start()
    watcher = threading.Thread(target=sys.stdin.read, daemon=True)
    watcher.start()
    watcher.join(args.lifetime)
    stopping.set()
    server.shutdown()
    server.server_close()


if __name__ == '__main__':
    main()
