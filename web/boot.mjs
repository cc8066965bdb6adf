// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first script. The window is in the markup already (prerender.mjs), so the rest of the
// page (the builder, the binding, the core) loads once the window is on the screen, a frame after the
// one that first shows it: nothing of it stands between the browser and the first paint.
requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => import('./main.mjs'))));
