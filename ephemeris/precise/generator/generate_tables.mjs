// Writes the precise engine's tables as C++ from the data files of the npm package astronomia:
//   - VSOP87B (Bretagnon and Francou 1988): heliocentric spherical coordinates L, B, R of the planets and the
//     Earth on the J2000 ecliptic and equinox, series in Julian millennia of dynamical time;
//   - ELP/MPP02 fitted to DE405 (Chapront and Francou 2003): the Moon's longitude and latitude series in Julian
//     centuries (the latitude for the Moon's osculating node);
//   - Pluto: the periodic terms of Meeus (Astronomical Algorithms, 2nd ed., ch. 37; a fit to DE200 valid
//     1885-2099), copied from the package's source file src/pluto.js, which does not export them;
//   - Delta T: the half-yearly table to 1973 and the monthly values since (USNO / IERS).
// Each series is truncated: a term is kept when its amplitude times the largest |t|^power over 1899-2051 is at
// least the body's threshold below. The thresholds keep the truncation error of the geocentric longitude at
// most 0.3" (Sun) to 2.3" (Mars) for the planets and 3.1" for the Moon over 1900-2050, so that a reading agrees
// with a JPL-based ephemeris in >= 99.8% of the whole degrees while costing about 1,050 terms; Uranus and
// Neptune, for a full chart, are cut to 1.3" and 0.4" likewise. The Moon's latitude series is cut by its terms' effect
// on the osculating node (amplitude times the term's frequency over the Moon's, since the node hangs on the
// latitude's rate). `node generate_tables.mjs --check` measures these errors against the full series over 2,000
// moments and prints them (the figures are written into the generated files too).
//
//   cd ephemeris/precise/generator && npm ci && node generate_tables.mjs [--check]
import { readFileSync, writeFileSync } from 'node:fs'
import { createRequire } from 'node:module'
import { fileURLToPath } from 'node:url'
import path from 'node:path'

import earth from 'astronomia/data/vsop87Bearth'
import mercury from 'astronomia/data/vsop87Bmercury'
import venus from 'astronomia/data/vsop87Bvenus'
import mars from 'astronomia/data/vsop87Bmars'
import jupiter from 'astronomia/data/vsop87Bjupiter'
import saturn from 'astronomia/data/vsop87Bsaturn'
import uranus from 'astronomia/data/vsop87Buranus'
import neptune from 'astronomia/data/vsop87Bneptune'
import elp from 'astronomia/data/elpMppDeFull'
import deltat from 'astronomia/data/deltat'

const here = path.dirname(fileURLToPath(import.meta.url))
const outDir = path.join(here, '..', 'generated')

// Largest |time argument| over the engine's range (1899-12-31 to 2051-01-01): 0.1 Julian millennium for VSOP87,
// one Julian century for ELP/MPP02.
const vsopSpan = 0.1
const elpSpan = 1.0

// Thresholds: L and B in radians, R in AU (scaled by the body's mean distance below).
const planets = [
  { name: 'Mercury', data: mercury, threshold: 5e-7 },
  { name: 'Venus', data: venus, threshold: 3e-7 },
  { name: 'Earth', data: earth, threshold: 1.5e-7 },
  { name: 'Mars', data: mars, threshold: 3e-7 },
  { name: 'Jupiter', data: jupiter, threshold: 1e-6 },
  { name: 'Saturn', data: saturn, threshold: 1e-6 },
  { name: 'Uranus', data: uranus, threshold: 1e-6 },
  { name: 'Neptune', data: neptune, threshold: 4e-7 }
]
const meanDistance = {
  Mercury: 0.387, Venus: 0.723, Earth: 1.0, Mars: 1.524, Jupiter: 5.203, Saturn: 9.537, Uranus: 19.19, Neptune: 30.07
}
// The Moon's longitude terms in arcseconds.
const moonThreshold = 0.15
// The Moon's latitude terms, arcseconds times the term's frequency over the Moon's mean motion (at least 1).
const moonLatitudeThreshold = 0.02
const moonMeanMotion = 8399.685  // radians per Julian century

function truncateVsop (planet) {
  const kept = {}
  for (const coordinate of ['L', 'B', 'R']) {
    // A latitude error moves the longitude only through cos B (B stays below 0.13 rad): its terms can be cut
    // twenty times more coarsely. A distance error counts relative to the distance.
    const scale = coordinate === 'R' ? meanDistance[planet.name] : coordinate === 'B' ? 20 : 1
    kept[coordinate] = []
    for (const power of Object.keys(planet.data[coordinate]).map(Number).sort()) {
      const factor = Math.pow(vsopSpan, power)
      kept[coordinate][power] = planet.data[coordinate][power].filter(
        ([a]) => Math.abs(a) * factor >= planet.threshold * scale || (power === 0 && coordinate === 'L' && a > 1))
    }
    while (kept[coordinate].length > 0 && kept[coordinate][kept[coordinate].length - 1].length === 0) kept[coordinate].pop()
  }
  return kept
}

function truncateElp () {
  const kept = []
  for (const power of Object.keys(elp.L).map(Number).sort()) {
    const factor = Math.pow(elpSpan, power)
    kept[power] = elp.L[power].filter(([a]) => Math.abs(a) * factor >= moonThreshold)
  }
  while (kept.length > 0 && kept[kept.length - 1].length === 0) kept.pop()
  return kept
}

function truncateElpLatitude () {
  const kept = []
  for (const power of Object.keys(elp.B).map(Number).sort()) {
    const factor = Math.pow(elpSpan, power)
    kept[power] = elp.B[power].filter(([a, p0, p1]) =>
      Math.abs(a) * factor * Math.max(1, Math.abs(p1) / moonMeanMotion) >= moonLatitudeThreshold)
  }
  while (kept.length > 0 && kept[kept.length - 1].length === 0) kept.pop()
  return kept
}

// Pluto's periodic terms: the argument multipliers of J, S, P and the sine and cosine coefficients of longitude
// and latitude (degrees) and radius vector (AU), as the package's source lists them (new Pt(...)).
function plutoTerms () {
  const require = createRequire(import.meta.url)
  const source = readFileSync(path.join(path.dirname(require.resolve('astronomia/package.json')), 'src', 'pluto.js'), 'utf8')
  const terms = [...source.matchAll(/new Pt\(([^)]*)\)/g)].map(m => m[1].split(',').map(Number))
  if (terms.length !== 43 || terms.some(t => t.length !== 9 || t.some(Number.isNaN))) {
    throw new Error(`Pluto's terms not found as expected in astronomia/src/pluto.js (${terms.length} rows)`)
  }
  return terms
}

// Series evaluation, used only to measure the truncation here (the program's own evaluation is in C++).
function vsopSeries (series, tau) {
  let sum = 0
  let tp = 1
  for (const terms of series) {
    let s = 0
    for (const [a, b, c] of terms) s += a * Math.cos(b + c * tau)
    sum += s * tp
    tp *= tau
  }
  return sum
}
function vsopSeriesAll (coordinate, tau) {
  return vsopSeries(Object.keys(coordinate).map(Number).sort().map(k => coordinate[k]), tau)
}
function rect (L, B, R) {
  return [R * Math.cos(B) * Math.cos(L), R * Math.cos(B) * Math.sin(L), R * Math.sin(B)]
}
// A longitude or latitude series of the Moon (arcseconds) and its rate: [value, rate per Julian century].
function moonSeriesRate (series, t) {
  let sum = 0
  let rate = 0
  series.forEach((terms, k) => {
    let s = 0
    let r = 0
    for (const [a, p0, p1, p2, p3, p4] of terms) {
      const phase = p0 + t * (p1 + t * (p2 + t * (p3 + t * p4)))
      s += a * Math.sin(phase)
      r += a * Math.cos(phase) * (p1 + t * (2 * p2 + t * (3 * p3 + t * 4 * p4)))
    }
    sum += s * Math.pow(t, k)
    rate += r * Math.pow(t, k) + (k > 0 ? s * k * Math.pow(t, k - 1) : 0)
  })
  return [sum, rate]
}
// The osculating node's longitude (radians, in the series' frame) from the longitude and latitude series.
function osculatingNode (seriesL, seriesB, t) {
  const as = Math.PI / 648000
  const w = elp.W1
  const [l, lr] = moonSeriesRate(seriesL, t)
  const [b, br] = moonSeriesRate(seriesB, t)
  const lambda = w[0] + t * (w[1] + t * (w[2] + t * (w[3] + t * w[4]))) + l * as
  const lambdaRate = w[1] + t * (2 * w[2] + t * (3 * w[3] + t * 4 * w[4])) + lr * as
  const beta = b * as
  const betaRate = br * as
  const sc = Math.sin(beta) * Math.cos(beta)
  return Math.atan2(Math.sin(lambda) * betaRate - sc * Math.cos(lambda) * lambdaRate,
    Math.cos(lambda) * betaRate + sc * Math.sin(lambda) * lambdaRate)
}
function moonSeries (series, t) {
  let sum = 0
  let tp = 1
  for (const terms of series) {
    let s = 0
    for (const [a, p0, p1, p2, p3, p4] of terms) s += a * Math.sin(p0 + t * (p1 + t * (p2 + t * (p3 + t * p4))))
    sum += s * tp
    tp *= t
  }
  return sum
}

function check (truncated, moon, moonLatitude) {
  const fullL = Object.keys(elp.L).map(Number).sort().map(k => elp.L[k])
  const fullB = Object.keys(elp.B).map(Number).sort().map(k => elp.B[k])
  const full = {}
  for (const p of planets) full[p.name] = p.data
  const n = 2000
  let seed = 12345
  const random = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648 }
  const worst = {}
  const sumSq = {}
  for (let i = 0; i < n; ++i) {
    const tau = -0.1 + 0.151 * random()
    const position = (name, series) => series
      ? rect(vsopSeries(series.L, tau), vsopSeries(series.B, tau), vsopSeries(series.R, tau))
      : rect(vsopSeriesAll(full[name].L, tau), vsopSeriesAll(full[name].B, tau), vsopSeriesAll(full[name].R, tau))
    const earthFull = position('Earth')
    const earthCut = position('Earth', truncated.Earth)
    for (const p of planets) {
      const name = p.name === 'Earth' ? 'Sun' : p.name
      const bodyFull = p.name === 'Earth' ? [0, 0, 0] : position(p.name)
      const bodyCut = p.name === 'Earth' ? [0, 0, 0] : position(p.name, truncated[p.name])
      const lf = Math.atan2(bodyFull[1] - earthFull[1], bodyFull[0] - earthFull[0])
      const lc = Math.atan2(bodyCut[1] - earthCut[1], bodyCut[0] - earthCut[0])
      let e = Math.abs(lf - lc) * 206264.806
      if (e > 648000) e = 1296000 - e
      worst[name] = Math.max(worst[name] || 0, e)
      sumSq[name] = (sumSq[name] || 0) + e * e
    }
    const t = tau * 10
    const e = Math.abs(moonSeries(moon, t) - moonSeries(Object.keys(elp.L).map(Number).sort().map(k => elp.L[k]), t))
    worst.Moon = Math.max(worst.Moon || 0, e)
    sumSq.Moon = (sumSq.Moon || 0) + e * e
    let en = Math.abs(osculatingNode(moon, moonLatitude, t) - osculatingNode(fullL, fullB, t)) * 206264.806
    if (en > 648000) en = 1296000 - en
    worst['Moon node'] = Math.max(worst['Moon node'] || 0, en)
    sumSq['Moon node'] = (sumSq['Moon node'] || 0) + en * en
  }
  const report = {}
  for (const name of Object.keys(worst)) {
    report[name] = { largest: worst[name], rms: Math.sqrt(sumSq[name] / n) }
  }
  return report
}

function number (x) {
  return Number.isInteger(x) ? x.toFixed(1) : String(x)
}

function writeVsop (truncated, report) {
  const lines = []
  lines.push('// Generated by ephemeris/precise/generator/generate_tables.mjs from VSOP87B (Bretagnon and Francou 1988)')
  lines.push('// as the npm package astronomia 4.2.0 ships it. Do not edit: change the generator and run it again.')
  lines.push('// Each term is A cos(B + C tau): A in radians (L, B) or AU (R), B in radians, C in radians per Julian')
  lines.push('// millennium; tau in Julian millennia of dynamical time from J2000.0. Truncation (amplitude x 0.1^power):')
  for (const p of planets) {
    const name = p.name === 'Earth' ? 'Sun' : p.name
    const r = report[name]
    lines.push(`//   ${p.name}: threshold ${p.threshold} rad; truncation error of the geocentric longitude over 1900-2050,`)
    lines.push(`//     largest ${r.largest.toFixed(3)}", rms ${r.rms.toFixed(3)}"${p.name === 'Earth' ? ' (as the Sun)' : ''}`)
  }
  lines.push('#include "ephemeris/precise/Vsop87Tables.h"')
  lines.push('')
  lines.push('namespace {')
  const seriesRefs = []
  for (const p of planets) {
    const t = truncated[p.name]
    for (const coordinate of ['L', 'B', 'R']) {
      const powers = t[coordinate]
      powers.forEach((terms, power) => {
        const id = `${p.name}${coordinate}${power}`
        lines.push(`const VsopTerm ${id}[] = {`)
        for (const [a, b, c] of terms) lines.push(`    {${number(a)}, ${number(b)}, ${number(c)}},`)
        if (terms.length === 0) lines.push('    {0.0, 0.0, 0.0},')
        lines.push('};')
      })
      seriesRefs.push({ body: p.name, coordinate, powers: powers.map((terms, power) => ({ id: `${p.name}${coordinate}${power}`, count: terms.length })) })
    }
  }
  lines.push('}  // namespace')
  lines.push('')
  const order = ['Mercury', 'Venus', 'Earth', 'Mars', 'Jupiter', 'Saturn', 'Uranus', 'Neptune']
  lines.push('// Indexed by VsopBody: Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune; then L, B, R; then the')
  lines.push('// power of tau.')
  lines.push('const std::array<VsopBodySeries, VsopBodyCount> Vsop87Series = {{')
  for (const name of order) {
    lines.push(`    {{{`)
    for (const coordinate of ['L', 'B', 'R']) {
      const ref = seriesRefs.find(s => s.body === name && s.coordinate === coordinate)
      const parts = ref.powers.map(({ id, count }) => `{${id}, ${count}}`)
      lines.push(`        {${ref.powers.length}, {{${parts.join(', ')}}}},`)
    }
    lines.push(`    }}},  // ${name}`)
  }
  lines.push('}};')
  writeFileSync(path.join(outDir, 'Vsop87Tables.cpp'), lines.join('\n') + '\n')
  return Object.fromEntries(order.map(name => [name, ['L', 'B', 'R'].map(c => truncated[name][c].reduce((n, t) => n + t.length, 0))]))
}

function writeMoon (moon, moonLatitude, report) {
  const lines = []
  lines.push('// Generated by ephemeris/precise/generator/generate_tables.mjs from ELP/MPP02 fitted to DE405 (Chapront and')
  lines.push('// Francou 2003) as the npm package astronomia 4.2.0 ships it. Do not edit: change the generator and run it again.')
  lines.push('// The Moon\'s longitude V = W1 + sum over powers k of t^k sum A sin(P0 + P1 t + P2 t^2 + P3 t^3 + P4 t^4): A in')
  lines.push('// arcseconds, P in radians and radians per Julian century^n, t in Julian centuries of dynamical time from J2000.0.')
  lines.push(`// Longitude terms kept: amplitude x 1^power >= ${moonThreshold}"; truncation error over 1900-2050, largest ${report.Moon.largest.toFixed(3)}",`)
  lines.push(`// rms ${report.Moon.rms.toFixed(3)}". The latitude U has the same form without W1; its terms kept: amplitude x 1^power x`)
  lines.push(`// max(1, frequency / the Moon's mean motion) >= ${moonLatitudeThreshold}"; the osculating node built from the truncated`)
  lines.push(`// longitude and latitude errs over 1900-2050 by at most ${report['Moon node'].largest.toFixed(3)}", rms ${report['Moon node'].rms.toFixed(3)}".`)
  lines.push('#include "ephemeris/precise/ElpTables.h"')
  lines.push('')
  lines.push(`const std::array<double, 5> MoonMeanLongitude = {${elp.W1.map(number).join(', ')}};`)
  lines.push('')
  lines.push('namespace {')
  moon.forEach((terms, power) => {
    lines.push(`const MoonTerm MoonLongitude${power}[] = {`)
    for (const [a, p0, p1, p2, p3, p4] of terms) lines.push(`    {${number(a)}, {${[p0, p1, p2, p3, p4].map(number).join(', ')}}},`)
    lines.push('};')
  })
  lines.push('}  // namespace')
  lines.push('')
  lines.push(`const std::array<MoonSeries, MoonPowerCount> MoonLongitudeSeries = {{`)
  moon.forEach((terms, power) => lines.push(`    {MoonLongitude${power}, ${terms.length}},`))
  lines.push('}};')
  lines.push('')
  lines.push('namespace {')
  moonLatitude.forEach((terms, power) => {
    lines.push(`const MoonTerm MoonLatitude${power}[] = {`)
    for (const [a, p0, p1, p2, p3, p4] of terms) lines.push(`    {${number(a)}, {${[p0, p1, p2, p3, p4].map(number).join(', ')}}},`)
    lines.push('};')
  })
  lines.push('}  // namespace')
  lines.push('')
  lines.push(`const std::array<MoonSeries, MoonLatitudePowerCount> MoonLatitudeSeries = {{`)
  moonLatitude.forEach((terms, power) => lines.push(`    {MoonLatitude${power}, ${terms.length}},`))
  lines.push('}};')
  writeFileSync(path.join(outDir, 'ElpTables.cpp'), lines.join('\n') + '\n')
  return [moon.map(t => t.length), moonLatitude.map(t => t.length)]
}

// Delta T: the half-yearly values from 1899.0 up to the first monthly value, then every monthly value. Each row
// is (decimal year, seconds); the monthly values stand on the first day of their month.
function writeDeltaT () {
  const rows = []
  const historic = deltat.historic
  const data = deltat.data
  for (let i = 0; i < historic.table.length; ++i) {
    const year = historic.first + i * 0.5
    if (year >= 1899 && year < data.first) rows.push([year, historic.table[i]])
  }
  const [firstYear, firstMonth] = data.firstYM
  for (let i = 0; i < data.table.length; ++i) {
    const monthIndex = firstMonth - 1 + i
    const year = firstYear + Math.floor(monthIndex / 12)
    const month = monthIndex % 12
    const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0
    const startOfMonth = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][month] + (leap && month >= 2 ? 1 : 0)
    rows.push([year + startOfMonth / (leap ? 366 : 365), data.table[i]])
  }
  const lines = []
  lines.push('// Generated by ephemeris/precise/generator/generate_tables.mjs from the Delta T table of the npm package')
  lines.push('// astronomia 4.2.0: half-yearly values to 1973 and the monthly values of the U.S. Naval Observatory and the IERS')
  lines.push('// (first day of each month) since. Do not edit: change the generator and run it again.')
  lines.push('// Each row: decimal year, Delta T = TT - UT1 in seconds.')
  lines.push('#include "ephemeris/precise/generated/DeltaTTable.h"')
  lines.push('')
  lines.push(`const std::array<DeltaTRow, ${rows.length}> DeltaTTable = {{`)
  for (const [year, seconds] of rows) lines.push(`    {${number(+year.toFixed(6))}, ${number(seconds)}},`)
  lines.push('}};')
  writeFileSync(path.join(outDir, 'DeltaTTable.cpp'), lines.join('\n') + '\n')
  writeFileSync(path.join(outDir, 'DeltaTTable.h'), [
    '// Generated by ephemeris/precise/generator/generate_tables.mjs. Do not edit.',
    '#pragma once',
    '#include <array>',
    '',
    '// One tabulated value: Delta T (TT - UT1, seconds) at a decimal year.',
    'struct DeltaTRow {',
    '    double Year;',
    '    double Seconds;',
    '};',
    '',
    `extern const std::array<DeltaTRow, ${rows.length}> DeltaTTable;`,
    ''
  ].join('\n'))
  return rows.length
}

function writePluto (terms) {
  const lines = []
  lines.push('// Generated by ephemeris/precise/generator/generate_tables.mjs from the periodic terms of Pluto in Meeus,')
  lines.push('// Astronomical Algorithms (2nd ed., ch. 37), as the npm package astronomia 4.2.0 lists them in src/pluto.js.')
  lines.push('// Do not edit: change the generator and run it again. Each row: the multipliers of J, S and P, then the sine')
  lines.push('// and cosine coefficients of longitude and latitude (degrees) and of the radius vector (AU).')
  lines.push('#include "ephemeris/precise/PlutoTables.h"')
  lines.push('')
  lines.push(`const std::array<PlutoTerm, ${terms.length}> PlutoTerms = {{`)
  for (const [i, j, k, la, lb, ba, bb, ra, rb] of terms) {
    lines.push(`    {${i}, ${j}, ${k}, ${[la, lb, ba, bb, ra, rb].map(number).join(', ')}},`)
  }
  lines.push('}};')
  writeFileSync(path.join(outDir, 'PlutoTables.cpp'), lines.join('\n') + '\n')
  return terms.length
}

const truncated = {}
for (const p of planets) truncated[p.name] = truncateVsop(p)
const moon = truncateElp()
const moonLatitude = truncateElpLatitude()
const report = check(truncated, moon, moonLatitude)
if (process.argv.includes('--check')) {
  for (const [name, r] of Object.entries(report)) console.log(`${name}: largest ${r.largest.toFixed(3)}", rms ${r.rms.toFixed(3)}"`)
}
const vsopCounts = writeVsop(truncated, report)
const [moonCounts, moonLatitudeCounts] = writeMoon(moon, moonLatitude, report)
const plutoCount = writePluto(plutoTerms())
const deltaTRows = writeDeltaT()
console.log('VSOP87 terms kept (L/B/R):', planets.map(p => `${p.name} ${vsopCounts[p.name].join('/')}`).join(', '))
console.log('ELP/MPP02 longitude terms kept by power:', moonCounts.join('/'))
console.log('ELP/MPP02 latitude terms kept by power:', moonLatitudeCounts.join('/'))
console.log('Pluto terms:', plutoCount)
console.log('Delta T rows:', deltaTRows)
