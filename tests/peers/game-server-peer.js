// A game server for the online client's tests (npm socket.io 4.x, websocket transport): it speaks
// the game's own messages under the namespace "/kelvora/" and reports every client event.
//
//   node game-server-peer.js [--port N] [--login new|ok|ok-update|fail|none] [--no-auto-init]
//
// Port 0 takes a free port. Prints "LISTENING <port>" once ready, then:
//   CONNECT <socket id>
//   DISCONNECT <reason>
//   EVENT <name> <first argument json>     every client event, in arrival order
// What it answers by itself (each can be changed with "set"):
//   "f_cs_init_session"  -> "f_sc_init_session" {state 0}       (autoInit, default on)
//   "cs_login" with code 0 -> "sc_new_account" {code, token, countryCode} under --login new,
//   any login -> "sc_login" {0,0} (ok), {0,1} (ok-update), {1,0,"denied"} (fail), nothing (none).
//   "new" answers a login that carries an account code with "sc_login" {0,0}.
// Commands on stdin, one JSON object a line, each answered with "DONE <cmd>":
//   {"cmd": "push", "event": "x", "args": [...]}    to every connected socket
//   {"cmd": "set", "autoInit": bool, "login": "...", "account": {"code": 42, "token": "T", "countryCode": "VN"},
//    "afterLogin": [{"event": "x", "args": [...]}, ...]}  pushed to a socket right after its login answer
//   {"cmd": "close-session"}                        "f_sc_close_session" {reason 0}
//   {"cmd": "drop"}                                 close the engine connection
//   {"cmd": "disconnect"}                           leave the namespace from the server's side
// The server exits when stdin ends.
"use strict";
const { Server } = require("socket.io");
const { option, out, createServer, serveSocketCommands, listen } = require("./peer-kit");

const state = {
  autoInit: !process.argv.includes("--no-auto-init"),
  login: option("--login", "new"),
  account: { code: 42, token: "T0KEN-secret", countryCode: "VN" },
  afterLogin: [],
};

const httpServer = createServer();
const io = new Server(httpServer, { path: "/socket.io/", transports: ["websocket"] });
const sockets = new Set();
const envelope = (body) => Object.assign({ _id: null, ts: Date.now(), r: 0 }, body);

io.of("/kelvora/").on("connection", (socket) => {
  sockets.add(socket);
  out(`CONNECT ${socket.id}`);
  socket.on("disconnect", (reason) => {
    sockets.delete(socket);
    out(`DISCONNECT ${reason}`);
  });
  socket.onAny((event, ...args) => {
    out(`EVENT ${event} ${JSON.stringify(args[0] === undefined ? null : args[0])}`);
    const msg = args[0] || {};
    if (event === "f_cs_init_session" && state.autoInit) socket.emit("f_sc_init_session", envelope({ state: 0 }));
    if (event === "cs_login") {
      if (state.login === "new" && !msg.code) socket.emit("sc_new_account", envelope(state.account));
      else if (state.login === "new" || state.login === "ok")
        socket.emit("sc_login", envelope({ login_status: 0, update_status: 0, error_message: "" }));
      else if (state.login === "ok-update")
        socket.emit("sc_login", envelope({ login_status: 0, update_status: 1, error_message: "" }));
      else if (state.login === "fail")
        socket.emit("sc_login", envelope({ login_status: 1, update_status: 0, error_message: "denied" }));
      if (state.login !== "none" && state.login !== "fail")
        for (const push of state.afterLogin) socket.emit(push.event, ...(push.args || []));
    }
  });
});

serveSocketCommands(sockets, {
  set: (cmd) => {
    if (cmd.autoInit !== undefined) state.autoInit = cmd.autoInit;
    if (cmd.login !== undefined) state.login = cmd.login;
    if (cmd.account !== undefined) state.account = cmd.account;
    if (cmd.afterLogin !== undefined) state.afterLogin = cmd.afterLogin;
  },
  "close-session": () => {
    for (const s of sockets) s.emit("f_sc_close_session", envelope({ reason: 0 }));
  },
});
listen(httpServer);
