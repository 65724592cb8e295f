// The Socket.IO server (npm socket.io 4.x, websocket transport) the engine's client is tested
// against. It reports what it receives and does what the test asks: echo, acknowledge, push
// events, drop the connection, stop pinging, send raw frames.
//
//   node sio-test-server.js [--port N] [--ping-interval MS] [--ping-timeout MS] [--path /socket.io/]
//                           [--namespace /kelvora/] [--auth-token TOKEN] [--quiet]
//                           [--tls-cert FILE --tls-key FILE]
//
// Port 0 takes a free port. Prints "LISTENING <port>" once ready, then, as things happen:
//   CONNECT <namespace> <socket id> <auth json>
//   DISCONNECT <namespace> <reason>
//   EVENT <name> <args json>            every client event (not with --quiet)
//   ACKED <args json>                   the client's answer to an "ask"
// Client events with a meaning: "echo" (sent back as "echo" with the same arguments), "push-me"
// {event, count} (that many events {i} back, in order), "disconnect-me", "drop-me", "ignore" (never
// acknowledged). Any other event that asks for an acknowledgement gets
// {"ok": true, "event": name, "args": [...]}.
// Commands on stdin, one JSON object a line, each answered with "DONE <cmd>":
//   {"cmd": "push", "event": "x", "args": [...]}     to every connected socket
//   {"cmd": "ask", "event": "x", "args": [...]}      the same, asking for an acknowledgement
//   {"cmd": "disconnect"}                            leave the namespace from the server's side
//   {"cmd": "drop"}                                  close the engine connection
//   {"cmd": "stall"}                                 stop sending pings (and stop expecting pongs)
//   {"cmd": "raw", "frames": ["..."]}                websocket text frames as they are
// The server exits when stdin ends.
"use strict";
const { Server } = require("socket.io");
const { option, flag, out, createServer, serveSocketCommands, listen } = require("./peer-kit");

const nsp = option("--namespace", "/kelvora/");
const authToken = option("--auth-token", "");
const quiet = flag("--quiet");

const httpServer = createServer();
const io = new Server(httpServer, {
  path: option("--path", "/socket.io/"),
  transports: ["websocket"],
  pingInterval: Number(option("--ping-interval", "25000")),
  pingTimeout: Number(option("--ping-timeout", "20000")),
});

const sockets = new Set();
let stalled = false;

function stallPings(conn) {
  // engine.io keeps its heartbeat in these two timers; without them it neither pings nor times out.
  conn.schedulePing = () => {};
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingIntervalTimer = null;
  conn.pingTimeoutTimer = null;
}

function attach(namespace) {
  if (authToken) {
    namespace.use((socket, next) => {
      const auth = socket.handshake.auth || {};
      if (auth.token === authToken) return next();
      const err = new Error("unauthorized");
      err.data = { reason: "bad token" };
      next(err);
    });
  }
  namespace.on("connection", (socket) => {
    sockets.add(socket);
    if (stalled) stallPings(socket.conn);
    out(`CONNECT ${namespace.name} ${socket.id} ${JSON.stringify(socket.handshake.auth || {})}`);
    socket.on("disconnect", (reason) => {
      sockets.delete(socket);
      out(`DISCONNECT ${namespace.name} ${reason}`);
    });
    socket.onAny((event, ...args) => {
      const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
      if (!quiet) out(`EVENT ${event} ${JSON.stringify(args)}`);
      if (event === "echo") socket.emit("echo", ...args);
      if (event === "push-me") {
        const { event: name = "seq", count = 1 } = args[0] || {};
        for (let i = 0; i < count; i++) socket.emit(name, { i });
      }
      if (ack && event !== "ignore") ack({ ok: true, event, args });
      if (event === "disconnect-me") socket.disconnect(true);
      if (event === "drop-me") socket.conn.close();
    });
  });
}
attach(io.of("/"));
if (nsp !== "/") attach(io.of(nsp));

serveSocketCommands(sockets, {
  ask: (cmd) => {
    for (const s of sockets) s.emit(cmd.event, ...(cmd.args || []), (...answer) => out(`ACKED ${JSON.stringify(answer)}`));
  },
  stall: () => {
    stalled = true;
    for (const s of sockets) stallPings(s.conn);
  },
  raw: (cmd) => {
    for (const s of sockets) for (const f of cmd.frames || []) s.conn.transport.socket.send(f);
  },
});
listen(httpServer);
