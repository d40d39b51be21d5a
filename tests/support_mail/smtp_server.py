#!/usr/bin/env python3
"""Local SMTP servers for the support-mail tests, on the loopback address only.

    smtp_server.py FOLDER

FOLDER holds the test's certificates (made by the test with openssl): trusted.crt/.key (the test's
trusted authority lists it), untrusted.crt/.key (self-signed, trusted by nobody) and
wrongname.crt/.key (trusted, but for another host name). Four servers start on ports of their own:

    tls        STARTTLS required, login required (account "desk@panquette.test", password in FOLDER/password)
    plain      no STARTTLS offered, login accepted in the clear (what a client must never use)
    untrusted  STARTTLS with the untrusted certificate
    wrongname  STARTTLS with the certificate for another name

Once listening it prints one JSON line {"tls": port, ...} and serves until its standard input
closes. Each mail received is written to FOLDER/mail-N.json: the envelope, every header as it came
(name and raw value, in order), the decoded subject and body, and the parser's defects.
"""
import asyncio
import email
import email.policy
import json
import os
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

FOLDER = sys.argv[1]
ACCOUNT = "desk@panquette.test"
with open(os.path.join(FOLDER, "password")) as f:
    PASSWORD = f.read().strip()
received = 0


def context(name):
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(os.path.join(FOLDER, name + ".crt"), os.path.join(FOLDER, name + ".key"))
    return ctx


def authenticate(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == ACCOUNT and \
        auth_data.password.decode() == PASSWORD
    with open(os.path.join(FOLDER, "logins.jsonl"), "a") as f:
        f.write(json.dumps({"ok": ok, "tls": session.ssl is not None}) + "\n")
    return AuthResult(success=ok, handled=False)


class Keeper:
    def __init__(self, name):
        self.name = name

    async def handle_DATA(self, server, session, envelope):
        global received
        received += 1
        raw = envelope.original_content or envelope.content
        message = email.message_from_bytes(raw, policy=email.policy.default)
        headers = [[k, v] for k, v in email.message_from_bytes(raw, policy=email.policy.compat32).items()]
        body = message.get_body(preferencelist=("plain",))
        record = {
            "server": self.name,
            "tls": session.ssl is not None,
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "headers": headers,
            "subject": str(message["Subject"]),
            "body": body.get_content() if body is not None else None,
            "defects": [str(d) for d in message.defects],
            "longest_line": max(len(line) for line in raw.split(b"\r\n")),
        }
        path = os.path.join(FOLDER, "mail-%d.json" % received)
        with open(path + ".part", "w") as f:
            json.dump(record, f, ensure_ascii=False)
        os.rename(path + ".part", path)
        return "250 OK"


async def main():
    loop = asyncio.get_running_loop()
    ports = {}
    setups = {
        "tls": dict(tls_context=context("trusted"), require_starttls=True),
        "plain": dict(),
        "untrusted": dict(tls_context=context("untrusted"), require_starttls=True),
        "wrongname": dict(tls_context=context("wrongname"), require_starttls=True),
    }
    for name, extra in setups.items():
        def factory(name=name, extra=extra):
            return SMTP(Keeper(name), authenticator=authenticate, auth_required=True,
                        auth_require_tls=name != "plain", enable_SMTPUTF8=True, **extra)
        server = await loop.create_server(factory, "127.0.0.1", 0)
        ports[name] = server.sockets[0].getsockname()[1]
    print(json.dumps(ports), flush=True)
    # Serve until the test closes our standard input (or ends).
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())
