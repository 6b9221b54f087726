// Runs the C++ benchmark and the same answer pairs through fastest-levenshtein
// in one go, and prints nanoseconds per comparison for both and their ratio.
// Usage: node compare.js <bench_levenshtein binary> <pairs.txt> <folder holding node_modules>
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");

const [binary, pairsFile, moduleFolder] = process.argv.slice(2);
const { distance } = require(path.join(path.resolve(moduleFolder), "node_modules", "fastest-levenshtein"));

const pairs = fs
  .readFileSync(pairsFile, "utf8")
  .split("\n")
  .filter((line) => line.includes("\t"))
  .map((line) => line.split("\t"));

// Both must count the same thing (UTF-16 code units) before speed means anything.
const native = execFileSync(binary, ["--distances"], { encoding: "utf8" }).trim().split("\n").map(Number);
pairs.forEach(([a, b], i) => {
  if (distance(a, b) !== native[i]) {
    console.error(`distance differs for "${a}" / "${b}": js ${distance(a, b)}, c++ ${native[i]}`);
    process.exit(1);
  }
});

function passesFor(ms) {
  let passes = 0;
  let sink = 0;
  const start = process.hrtime.bigint();
  const end = start + BigInt(ms) * 1000000n;
  let now = start;
  while (now < end) {
    for (let i = 0; i < pairs.length; i++) sink += distance(pairs[i][0], pairs[i][1]);
    passes++;
    if ((passes & 63) === 0) now = process.hrtime.bigint();
  }
  now = process.hrtime.bigint();
  return { nsPerComparison: Number(now - start) / (passes * pairs.length), sink };
}

// Warm up until the JIT has settled, then take the best of several rounds.
passesFor(3000);
const rounds = [];
for (let r = 0; r < 10; r++) rounds.push(passesFor(500).nsPerComparison);
rounds.sort((x, y) => x - y);
const js = rounds[0];
const jsMedian = rounds[rounds.length >> 1];

const output = execFileSync(binary, ["--benchmark_filter=BM_AnswerPairs", "--benchmark_format=json",
  "--benchmark_repetitions=10"], { encoding: "utf8" });
// The spread of a constant counter comes out as NaN, which JSON does not allow.
const report = JSON.parse(output.replace(/\bNaN\b/g, "null"));
const runs = report.benchmarks.filter((b) => b.run_type === "iteration");
const unit = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 }[runs[0].time_unit];
const cppRounds = runs.map((b) => (b.real_time * unit) / pairs.length).sort((x, y) => x - y);
const cpp = cppRounds[0];
const cppMedian = cppRounds[cppRounds.length >> 1];

console.log(`${pairs.length} answer pairs, ${pairs.length} distances agree`);
console.log(`C++ ComputeLevenshteinDistance: ${cpp.toFixed(1)} ns per comparison ` +
  `(best of 10 rounds; median ${cppMedian.toFixed(1)}), ${runs[0].heap_allocations} heap allocations per pass`);
console.log(`fastest-levenshtein ${process.version}: ${js.toFixed(1)} ns per comparison ` +
  `(best of 10 rounds after warm-up; median ${jsMedian.toFixed(1)})`);
console.log(`ratio: ${(js / cpp).toFixed(2)}x faster (best), ${(jsMedian / cppMedian).toFixed(2)}x (median)`);
