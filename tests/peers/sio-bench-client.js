// The official JavaScript client (npm socket.io-client) doing the exchange the engine's benchmark
// measures: emit with acknowledgement, one at a time, on the loopback.
//
//   node sio-bench-client.js --url http://127.0.0.1:PORT/kelvora/ [--count 1000] [--warmup 50]
//
// Prints "MEDIAN_US <µs>", "P90_US <µs>", "MIN_US <µs>" (or "ERROR <why>") and exits.
"use strict";
const { io } = require("socket.io-client");

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}
const url = option("--url", "");
const count = Number(option("--count", "1000"));
const warmup = Number(option("--warmup", "50"));

const fail = (why) => {
  process.stdout.write(`ERROR ${why}\n`);
  process.exit(1);
};
setTimeout(() => fail("timeout"), 60000).unref();

const socket = io(url, { transports: ["websocket"], reconnection: false });
socket.on("connect_error", (e) => fail(e.message));
socket.once("connect", async () => {
  for (let i = 0; i < warmup; i++) await socket.emitWithAck("bench", { n: i });
  const times = [];
  for (let i = 0; i < count; i++) {
    const start = process.hrtime.bigint();
    await socket.emitWithAck("bench", { n: i });
    times.push(Number(process.hrtime.bigint() - start) / 1000);
  }
  times.sort((a, b) => a - b);
  const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))];
  process.stdout.write(`MEDIAN_US ${at(0.5).toFixed(1)}\nP90_US ${at(0.9).toFixed(1)}\nMIN_US ${times[0].toFixed(1)}\n`);
  socket.close();
  process.exit(0);
});
