// SPDX-License-Identifier: GPL-3.0-or-later
// The choke page's plot as SVG: |Z|, R and X over frequency on log–log axes, drawn from the points the
// core sampled (the Curve text of pages/ChokePage.h), the threshold dashed, a marker at the working
// frequency. It draws only what the core computed. A screen reader gets the summary the core wrote
// (the values at the marker and the band) as the plot's label, not the picture.

const SVG = 'http://www.w3.org/2000/svg';
// The frequency axis spans 1 to 1000 MHz; the other shows five decades of Ω below its top.
const FIRST_DECADE = 0;
const LAST_DECADE = 3;
const OHM_DECADES = 5;
// Room for the tick labels, in units of their size: 10 px at the window's size (30, 6, 6 and 14 px, as
// the desktop's plot has it), larger where the page is one column (spulino.css, --tick-size).
const MARGIN = {left: 3, right: 0.6, top: 0.6, bottom: 1.4};
const DESIGNED_TICK_SIZE = 10;

// "1000.0 7.3100,2977.5 1.0000,65.3,776.9,779.7 …" → {threshold, marker, points}; marker null for "-".
export function parseCurve(text) {
  const fields = text.split(' ').filter((field) => field !== '');
  if (fields.length < 2) return {threshold: 0, marker: null, points: []};
  const marker = fields[1].split(',').map(Number);
  const points = fields.slice(2).map((field) => field.split(',').map(Number)).filter((values) => values.length === 4)
    .map(([f, r, x, z]) => ({f, r, x, z}));
  return {threshold: Number(fields[0]), marker: marker.length === 2 ? {f: marker[0], z: marker[1]} : null, points};
}

// "1", "10", "100", "1k", … for 10^decade.
function decadeText(decade) {
  if (decade < 0) return String(10 ** decade);
  const group = Math.min(Math.floor(decade / 3), 3);
  return `${10 ** (decade - 3 * group)}${['', 'k', 'M', 'G'][group]}`;
}

function node(name, attributes, text) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  if (text !== undefined) element.textContent = text;
  return element;
}

// Draws the curve into the plot element, replacing what it showed: as wide as the element is laid out
// (its table's width until then), as high as its table says.
export function drawCurve(element, text, colors) {
  const width = element.clientWidth || parseFloat(element.style.width);
  const height = parseFloat(element.style.height);
  const tick = parseFloat(getComputedStyle(element).getPropertyValue('--tick-size')) || DESIGNED_TICK_SIZE;
  const margin = Object.fromEntries(Object.entries(MARGIN).map(([side, ticks]) => [side, ticks * tick]));
  const {threshold, marker, points} = parseCurve(text);
  const area = {left: margin.left, top: margin.top, width: width - margin.left - margin.right,
    height: height - margin.top - margin.bottom};
  const highest = Math.max(threshold > 0 ? threshold : 1, ...points.flatMap(({r, x, z}) => [r, Math.abs(x), z]));
  const topDecade = Math.ceil(Math.log10(highest));
  const bottomDecade = topDecade - OHM_DECADES;
  const xOf = (f) => area.left + (Math.log10(f) - FIRST_DECADE) / (LAST_DECADE - FIRST_DECADE) * area.width;
  const yOf = (ohms) => area.top + area.height - (Math.log10(ohms) - bottomDecade) / OHM_DECADES * area.height;

  const svg = node('svg', {width, height, viewBox: `0 0 ${width} ${height}`, 'aria-hidden': 'true'});
  const grid = {stroke: colors.clSilver, 'stroke-width': 1, fill: 'none'};
  svg.append(node('rect', {x: area.left, y: area.top, width: area.width, height: area.height, ...grid}));
  for (let decade = FIRST_DECADE; decade <= LAST_DECADE; ++decade) {
    const x = xOf(10 ** decade);
    svg.append(node('line', {x1: x, y1: area.top, x2: x, y2: area.top + area.height, ...grid}),
      node('text', {x, y: height - 0.2 * tick, 'text-anchor': 'middle', class: 'tick'}, decadeText(decade)));
  }
  for (let decade = bottomDecade; decade <= topDecade; ++decade) {
    const y = yOf(10 ** decade);
    svg.append(node('line', {x1: area.left, y1: y, x2: area.left + area.width, y2: y, ...grid}),
      node('text', {x: area.left - 0.3 * tick, y: y + 0.4 * tick, 'text-anchor': 'end', class: 'tick'},
        decadeText(decade)));
  }
  const clip = node('clipPath', {id: `${element.id}Area`});
  clip.append(node('rect', {x: area.left, y: area.top, width: area.width, height: area.height}));
  const curves = node('g', {'clip-path': `url(#${element.id}Area)`, fill: 'none'});
  svg.append(clip, curves);
  // One curve, broken where its value is not positive (a log axis has no place for it).
  const curve = (value, color, strokeWidth, name) => {
    let path = '';
    let drawing = false;
    for (const point of points) {
      const v = value(point);
      if (!(v > 0)) {
        drawing = false;
        continue;
      }
      path += `${drawing ? 'L' : 'M'}${xOf(point.f).toFixed(2)},${yOf(v).toFixed(2)}`;
      drawing = true;
    }
    curves.append(node('path', {d: path, stroke: color, 'stroke-width': strokeWidth, class: name}));
  };
  curve(({r}) => r, colors.clRed, 1.5, 'resistance');
  curve(({x}) => x, colors.clBlue, 1.5, 'reactance');
  curve(({z}) => z, colors.clBlack, 2, 'impedance');
  if (threshold > 0 && points.length > 0) {
    const y = yOf(threshold);
    curves.append(node('line', {x1: area.left, y1: y, x2: area.left + area.width, y2: y, stroke: colors.clGray,
      'stroke-dasharray': '4 3', class: 'threshold'}));
  }
  if (marker && marker.f > 0 && marker.z > 0) {
    const x = xOf(marker.f);
    curves.append(node('line', {x1: x, y1: area.top, x2: x, y2: area.top + area.height, stroke: colors.clFuchsia}),
      node('circle', {cx: x, cy: yOf(marker.z), r: 3.5, fill: colors.clFuchsia, class: 'marker'}));
  }
  element.replaceChildren(svg);
}

// What the plot says to a screen reader: its name, then the values at the marker and the band, both
// already in the reader's language.
export function describePlot(element, name, summary) {
  element.setAttribute('aria-label', summary ? `${name}: ${summary}` : name);
}
