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
// Each command is answered with "DONE <name>" ("DONE error ..." for a line that is not JSON). The
// peer exits when stdin ends.
"use strict";
const { WebSocketServer } = require("ws");
const { flag, out, createServer, serveCommands, listen } = require("./peer-kit");

const echo = flag("--echo");

const server = createServer();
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

serveCommands(run);
listen(server);
