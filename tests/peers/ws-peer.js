// A bare WebSocket server for the client tests: it reports what it receives and sends the frames,
// good or broken, that the test asks for. One connection at a time is the one commands go to.
//
//   node ws-peer.js [--port N] [--echo] [--tls-cert FILE --tls-key FILE]
//
// Prints "LISTENING <port>" once ready, then "OPEN <url>", "TEXT <json string>", "BINARY <bytes>",
// "CLOSE <code> <reason>" as things happen. Commands on stdin, one JSON object a line:
//   {"send": "text"}            one text frame
//   {"binary": N}               one binary frame of N bytes
//   {"big": N}                  one text frame of N "x" characters
//   {"close": CODE, "reason": "..."}   an orderly close
//   {"terminate": true}         drop the TCP connection without a close frame
// Each command is answered with "DONE <name>". The peer exits when stdin ends.
"use strict";
const fs = require("fs");
const http = require("http");
const https = require("https");
const readline = require("readline");
const { WebSocketServer } = require("ws");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const flag = (name) => process.argv.includes(name);
const out = (line) => process.stdout.write(line + "\n");

const port = Number(option("--port", "0"));
const certFile = option("--tls-cert", "");
const keyFile = option("--tls-key", "");
const echo = flag("--echo");

const server = certFile
  ? https.createServer({ cert: fs.readFileSync(certFile), key: fs.readFileSync(keyFile) })
  : http.createServer();
const wss = new WebSocketServer({ server, maxPayload: 64 * 1024 * 1024 });
let current = null;

wss.on("connection", (ws, req) => {
  current = ws;
  out(`OPEN ${req.url}`);
  ws.on("message", (data, isBinary) => {
    if (isBinary) {
      out(`BINARY ${data.length}`);
      return;
    }
    const text = data.toString();
    out(`TEXT ${JSON.stringify(text)}`);
    if (echo) ws.send(text);
  });
  ws.on("close", (code, reason) => {
    out(`CLOSE ${code} ${reason.toString()}`);
    if (current === ws) current = null;
  });
  ws.on("error", () => {});
});

function run(cmd) {
  if (!current) return "no-connection";
  if (typeof cmd.send === "string") current.send(cmd.send);
  else if (typeof cmd.binary === "number") current.send(Buffer.alloc(cmd.binary, 7), { binary: true });
  else if (typeof cmd.big === "number") current.send("x".repeat(cmd.big));
  else if (typeof cmd.close === "number") current.close(cmd.close, cmd.reason || "");
  else if (cmd.terminate) current.terminate();
  else return "unknown";
  return Object.keys(cmd)[0];
}

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  if (!line.trim()) return;
  let cmd;
  try {
    cmd = JSON.parse(line);
  } catch (e) {
    out("DONE bad-command");
    return;
  }
  out(`DONE ${run(cmd)}`);
});
process.stdin.on("end", () => process.exit(0));

server.on("error", (e) => {
  out(`LISTEN-FAILED ${e.code}`);
  process.exit(1);
});
server.listen(port, "127.0.0.1", () => out(`LISTENING ${server.address().port}`));
