#!/usr/bin/env python3
"""Local cloud service for the cloud client tests.

Serves the REST endpoints of the cloud service (login, token refresh, API
token generation, installations) over HTTPS (or plain HTTP without --cert)
on a free loopback port, and prints "PORT <n>" once it listens.

Test hooks, never recorded:
  POST /_test/config    {"valid_for": int or null, "login_token": bool,
                         "unauthorized": {"<path>": count}}
  POST /_test/expire    forgets every issued token
  POST /_test/reset     default config, empty request log
  GET  /_test/requests  the recorded requests, oldest first
Canned replies: /status/<code>, /notjson, /large?bytes=N, /slow?seconds=S,
/trickle?bytes=N&interval=S (the status and headers at once, then the body of
N bytes one byte every S seconds, until the client goes).
"""

import argparse
import json
import secrets
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs

USERS = {"installer": "s3cret-pass"}
INSTALLATION_KEYS = {"inst-1": "inst-1-api-key"}
MAX_BODY = 1 << 20


def default_config():
    return {"valid_for": 3600, "login_token": True, "unauthorized": {}}


def default_installations():
    return {
        "inst-1": {"id": "inst-1", "name": "Villa Rossi", "serial": "QV-000123"},
        "inst-2": {"id": "inst-2", "name": "Office", "serial": "QV-000456"},
    }


class State:
    def __init__(self):
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        self.config = default_config()
        self.tokens = set()
        self.requests = []
        self.installations = default_installations()
        self.next_id = 3

    def issue_token(self):
        token = "tok-" + secrets.token_hex(12)
        self.tokens.add(token)
        return token


STATE = State()


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "CloudTestServer/1.0"

    def log_message(self, fmt, *args):
        sys.stderr.write("%s %s\n" % (self.address_string(), fmt % args))

    # -- plumbing ---------------------------------------------------------

    def reply(self, status, payload=None, raw=None, content_type="application/json"):
        data = raw if raw is not None else json.dumps(payload if payload is not None else {}).encode()
        try:
            self.send_response(status)
            self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)
            self.wfile.flush()
            outcome = "written"
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            outcome = "not written, the client is gone"
        # After the answer, not before it as the request's line.
        self.log_message('"%s" answer %s', self.requestline, outcome)

    def trickle(self, size, interval):
        data = b'{"t":"' + b"x" * max(0, size - 8) + b'"}'
        try:
            self.send_response(200)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.flush()
            for i in range(len(data)):
                time.sleep(interval)
                self.wfile.write(data[i:i + 1])
                self.wfile.flush()
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError, OSError):
            self.close_connection = True

    def read_body(self):
        length = int(self.headers.get("Content-Length") or 0)
        if length > MAX_BODY:
            return None, b""
        raw = self.rfile.read(length) if length > 0 else b""
        try:
            return (json.loads(raw) if raw else None), raw
        except ValueError:
            return None, raw

    def bearer(self):
        value = self.headers.get("Authorization") or ""
        return value[7:] if value.startswith("Bearer ") else None

    def authorised(self):
        return self.bearer() in STATE.tokens

    def handle_any(self, method):
        # Not urlsplit: a path may start with "//".
        path, _, query_text = self.path.partition("?")
        query = parse_qs(query_text)
        body, raw = self.read_body()
        if path.startswith("/_test/"):
            return self.control(method, path, body)
        with STATE.lock:
            STATE.requests.append({
                "method": method,
                "path": path,
                "authorization": self.headers.get("Authorization"),
                "content_type": self.headers.get("Content-Type"),
                "body": body,
                "raw_length": len(raw),
            })
            pending = STATE.config["unauthorized"].get(path, 0)
            if pending > 0:
                STATE.config["unauthorized"][path] = pending - 1
                return self.reply(401, {"message": "token expired"})
        return self.route(method, path, query, body)

    def do_GET(self):
        self.handle_any("GET")

    def do_POST(self):
        self.handle_any("POST")

    def do_PUT(self):
        self.handle_any("PUT")

    def do_DELETE(self):
        self.handle_any("DELETE")

    def do_PATCH(self):
        self.handle_any("PATCH")

    # -- test hooks ---------------------------------------------------------

    def control(self, method, path, body):
        with STATE.lock:
            if path == "/_test/config" and isinstance(body, dict):
                STATE.config.update(body)
                return self.reply(200, STATE.config)
            if path == "/_test/expire":
                STATE.tokens.clear()
                return self.reply(200, {})
            if path == "/_test/reset":
                STATE.reset()
                return self.reply(200, {})
            if path == "/_test/requests":
                return self.reply(200, STATE.requests)
        return self.reply(404, {"message": "no such hook"})

    # -- the service --------------------------------------------------------

    def route(self, method, path, query, body):
        if path == "/auth/login" and method == "POST":
            return self.login(body)
        if path.startswith("/status/"):
            try:
                return self.reply(int(path[8:]), {"message": "canned status"})
            except ValueError:
                return self.reply(400, {"message": "bad status"})
        if path == "/notjson":
            return self.reply(200, raw=b"<html><body>maintenance</body></html>",
                              content_type="text/html")
        if path == "/large":
            size = int(query.get("bytes", ["1024"])[0])
            return self.reply(200, raw=b'{"blob":"' + b"x" * size + b'"}')
        if path == "/trickle":
            return self.trickle(int(query.get("bytes", ["60"])[0]),
                                float(query.get("interval", ["1"])[0]))
        if path == "/slow":
            time.sleep(float(query.get("seconds", ["5"])[0]))
            return self.reply(200, {"slow": True})

        with STATE.lock:
            if not self.authorised():
                return self.reply(401, {"message": "missing or expired token"})
            if path == "/auth/refresh_token" and method == "GET":
                STATE.tokens.discard(self.bearer())
                return self.reply(200, self.token_result())
            if path == "/installation/gen_api_token" and method == "POST":
                return self.gen_api_token(body)
            if path == "/installations" and method == "GET":
                return self.reply(200, list(STATE.installations.values()))
            if path == "/installation" and method == "POST":
                if not isinstance(body, dict) or "name" not in body:
                    return self.reply(400, {"message": "name required"})
                ident = "inst-%d" % STATE.next_id
                STATE.next_id += 1
                record = dict(body, id=ident)
                STATE.installations[ident] = record
                return self.reply(200, {"result": record})
            if path.startswith("/installation/"):
                return self.installation(method, path[len("/installation/"):], body)
        return self.reply(404, {"message": "not found"})

    def token_result(self):
        result = {}
        if STATE.config.get("login_token", True):
            result["token"] = STATE.issue_token()
        if STATE.config.get("valid_for") is not None:
            result["valid_for"] = STATE.config["valid_for"]
        return {"result": result}

    def login(self, body):
        if not isinstance(body, dict):
            return self.reply(400, {"message": "body must be an object"})
        with STATE.lock:
            if "username" in body:
                ok = USERS.get(body.get("username")) == body.get("password")
            else:
                ok = INSTALLATION_KEYS.get(body.get("installation_id")) == body.get("api_token")
            if not ok:
                return self.reply(401, {"message": "invalid credentials"})
            return self.reply(200, self.token_result())

    def gen_api_token(self, body):
        ident = body.get("installation_id") if isinstance(body, dict) else None
        if ident not in STATE.installations:
            return self.reply(404, {"message": "unknown installation"})
        key = "api-" + secrets.token_hex(16)
        return self.reply(200, {"result": {"api_token": key, "installation_id": ident,
                                           "description": body.get("description", "")}})

    def installation(self, method, ident, body):
        record = STATE.installations.get(ident)
        if record is None:
            return self.reply(404, {"message": "unknown installation"})
        if method == "GET":
            return self.reply(200, record)
        if method == "PUT":
            if not isinstance(body, dict):
                return self.reply(400, {"message": "body must be an object"})
            record.update(body)
            record["id"] = ident
            return self.reply(200, {"result": record})
        if method == "DELETE":
            del STATE.installations[ident]
            return self.reply(200, {"result": {"deleted": ident}})
        return self.reply(405, {"message": "method not allowed"})


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
