// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: a control's hint text appears after the pointer has rested on it for 300 ms, where its
// table (or a later ShowHint) switches it on, and goes when the pointer leaves.

const DELAY_MS = 300;

export function createHints(root) {
  const tip = document.createElement('div');
  tip.id = 'Hint';
  tip.className = 'hint';
  tip.setAttribute('role', 'tooltip');
  tip.hidden = true;
  root.append(tip);
  const shown = new Map();  // element → hint text, for the hints switched on
  let timer = 0;
  let pointer = {x: 0, y: 0};

  const hide = () => {
    clearTimeout(timer);
    tip.hidden = true;
  };
  const rest = (element) => {
    hide();
    timer = setTimeout(() => {
      const text = shown.get(element);
      if (!text) return;
      tip.textContent = text;
      tip.hidden = false;
      // Inside the viewport: a tip past its edge would widen a phone's page.
      const room = document.documentElement.clientWidth - tip.offsetWidth;
      tip.style.left = `${Math.max(0, Math.min(pointer.x, room))}px`;
      tip.style.top = `${pointer.y + 20}px`;
    }, DELAY_MS);
  };

  return {
    // Switches element's hint on (text) or off.
    show(element, hint, on) {
      if (on && hint) {
        shown.set(element, hint);
        // A description adds to the name; a hint that only repeats it ("Kerngröße") says nothing.
        if (hint !== element.getAttribute('aria-label')) element.setAttribute('aria-description', hint);
      } else {
        shown.delete(element);
        element.removeAttribute('aria-description');
        if (!tip.hidden) hide();
      }
    },
    // Lets every element of controls show its hint on pointer rest.
    watch(controls) {
      for (const {element, row, hint} of controls.values()) {
        this.show(element, hint, row.hintShown);
        element.addEventListener('pointerenter', (event) => {
          if (event.pointerType !== 'mouse') return;
          pointer = {x: event.clientX, y: event.clientY};
          rest(element);
        });
        element.addEventListener('pointermove', (event) => { pointer = {x: event.clientX, y: event.clientY}; });
        element.addEventListener('pointerleave', hide);
        element.addEventListener('pointerdown', hide);
      }
    },
  };
}
