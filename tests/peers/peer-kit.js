// What every peer script shares: its command line, its report lines on stdout, the HTTP(S) server it
// listens on and the stdin command loop the C++ tests drive it through.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");

// The last "--name value" on the command line wins, so a test can override a default it passed.
function option(name, fallback) {
  const i = process.argv.lastIndexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const flag = (name) => process.argv.includes(name);
const out = (line) => process.stdout.write(line + "\n");

// TLS when both --tls-cert and --tls-key name files.
function createServer() {
  const certFile = option("--tls-cert", "");
  const keyFile = option("--tls-key", "");
  return certFile
    ? https.createServer({ cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) })
    : http.createServer();
}

// One JSON object a line on stdin; each is answered "DONE <what run returned>", and a line that
// does not parse or run is answered "DONE error <message>". The peer exits when stdin ends.
function serveCommands(run) {
  readline.createInterface({ input: process.stdin }).on("line", (line) => {
    if (!line.trim()) return;
    try {
      out(`DONE ${run(JSON.parse(line))}`);
    } catch (e) {
      out(`DONE error ${e.message}`);
    }
  });
  process.stdin.on("end", () => process.exit(0));
}

// The command loop of a Socket.IO peer: "push", "drop" and "disconnect" act on every connected socket
// alike; `own` maps the peer's other command names to what they do; anything else is an error.
function serveSocketCommands(sockets, own) {
  const common = {
    push: (cmd) => {
      for (const s of sockets) s.emit(cmd.event, ...(cmd.args || []));
    },
    // Copies: a socket leaves the set while the loop is still walking it.
    drop: () => {
      for (const s of [...sockets]) s.conn.close();
    },
    disconnect: () => {
      for (const s of [...sockets]) s.disconnect(true);
    },
  };
  serveCommands((cmd) => {
    const act = Object.hasOwn(own, cmd.cmd) ? own[cmd.cmd] : Object.hasOwn(common, cmd.cmd) ? common[cmd.cmd] : null;
    if (!act) throw new Error("unknown command");
    act(cmd);
    return cmd.cmd;
  });
}

// "LISTENING <port>" once ready (port 0 takes a free one), "LISTEN-FAILED <code>" and exit 1 if not.
function listen(server) {
  server.on("error", (e) => {
    out(`LISTEN-FAILED ${e.code}`);
    process.exit(1);
  });
  server.listen(Number(option("--port", "0")), "127.0.0.1", () => out(`LISTENING ${server.address().port}`));
}

module.exports = { option, flag, out, createServer, serveCommands, serveSocketCommands, listen };
