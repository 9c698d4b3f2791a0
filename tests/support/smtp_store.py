"""aiosmtpd handler for tests: stores every received message in a folder.

    python3 -m aiosmtpd -n -l 127.0.0.1:PORT -c smtp_store.StoreHandler \
        FOLDER [USER PASSWORD [MECHANISMS]]

Message N (from 1) becomes N.eml (the data as received) and then N.json (the
envelope and the message as parsed by Python's email package). With USER and
PASSWORD the server offers AUTH (MECHANISMS, default "PLAIN LOGIN") on the
plain connection and refuses MAIL before a successful login.
"""

import base64
import email
import email.policy
import json
import os

from aiosmtpd.smtp import AuthResult


def _write(path, data):
    temp = path + ".part"
    with open(temp, "wb") as out:
        out.write(data)
    os.replace(temp, path)


class StoreHandler:
    def __init__(self, folder, user=None, password=None, mechanisms="PLAIN LOGIN"):
        self.folder = folder
        self.user = user
        self.password = password
        self.mechanisms = mechanisms.split()
        self.count = 0

    @classmethod
    def from_cli(cls, parser, *args):
        if len(args) not in (1, 3, 4):
            parser.error("StoreHandler takes FOLDER [USER PASSWORD [MECHANISMS]]")
        return cls(*args)

    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        if self.user is not None:
            # The command line cannot allow AUTH without TLS; the server
            # object can, and the hook receives it.
            server._auth_require_tls = False
            server._authenticator = self._authenticate
            responses.insert(len(responses) - 1, "250-AUTH " + " ".join(self.mechanisms))
        return responses

    def _authenticate(self, server, session, envelope, mechanism, auth_data):
        ok = (
            mechanism in self.mechanisms
            and auth_data.login == self.user.encode()
            and auth_data.password == self.password.encode()
        )
        return AuthResult(success=ok, handled=False, auth_data=auth_data if ok else None)

    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if self.user is not None and not session.authenticated:
            return "530 5.7.0 Authentication required"
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        self.count += 1
        raw = envelope.original_content or envelope.content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        body = message.get_body(preferencelist=("plain",))
        defects = [repr(d) for d in message.defects]
        attachments = []
        for part in message.iter_attachments():
            defects += [repr(d) for d in part.defects]
            attachments.append({
                "filename": part.get_filename(),
                "content_type": part.get_content_type(),
                "data": base64.b64encode(part.get_payload(decode=True) or b"").decode(),
            })
        login = session.login_data
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "login": login.decode() if isinstance(login, bytes) else login,
            "headers": [[name, str(value)] for name, value in message.items()],
            # Line ends as "\n", whatever the transfer encoding kept.
            "body": body.get_content().replace("\r\n", "\n") if body is not None else None,
            "attachments": attachments,
            "defects": defects,
        }
        stem = os.path.join(self.folder, str(self.count))
        _write(stem + ".eml", raw)
        _write(stem + ".json", json.dumps(record).encode())
        return "250 OK stored"
