"""An independent mDNS responder for tests, on python3-zeroconf.

Reads one JSON object from its first argument:
  {"services": [{"type": "_x._tcp.local.", "name": "panel1", "host": "panel1.local.",
                 "addresses": ["127.0.0.1"], "port": 8883, "txt": {"serial": "S1"}}],
   "interface": "127.0.0.1"}
registers every service, prints "ready" and answers queries until it is
stopped (SIGTERM or end of its standard input).

Service types with characters that DNS-SD's strict rules refuse (the
panels' "_KAVORI_XVQ" holds an underscore) are registered all the same:
the name check runs in its lenient form.
"""
import json
import signal
import sys
import threading

import zeroconf._services.info as _info
import zeroconf._utils.name as _name
from zeroconf import IPVersion, ServiceInfo, Zeroconf

_strict = _name.service_type_name
_info.service_type_name = lambda type_, strict=True: _strict(type_, strict=False)


def main():
    setup = json.loads(sys.argv[1])
    version = IPVersion.All if setup.get("ipv6") else IPVersion.V4Only
    zc = Zeroconf(interfaces=[setup.get("interface", "127.0.0.1")], ip_version=version)
    infos = []
    for service in setup["services"]:
        type_ = service["type"]
        info = ServiceInfo(
            type_,
            service["name"] + "." + type_,
            parsed_addresses=service.get("addresses", []),
            port=service.get("port", 8883),
            properties=service.get("txt", {}),
            server=service["host"],
        )
        zc.register_service(info)
        infos.append(info)
    print("ready", flush=True)

    done = threading.Event()
    signal.signal(signal.SIGTERM, lambda *_: done.set())
    threading.Thread(target=lambda: (sys.stdin.read(), done.set()), daemon=True).start()
    done.wait()
    for info in infos:
        zc.unregister_service(info)
    zc.close()


if __name__ == "__main__":
    main()
