// SPDX-License-Identifier: GPL-3.0-or-later
// Standard input and output of the WebAssembly pagecalc under node, byte for byte and blocking.
// Emscripten's own decode every read chunk as UTF-8, which breaks a character split between two
// chunks and replaces malformed bytes, and they make standard input non-blocking, so that a read
// before the caller's next line has arrived looks like the end of the input.

mergeInto(LibraryManager.library, {
  // Moves up to `length` bytes between `fd` and the heap at `pointer` with fs.readSync or
  // fs.writeSync; waits a millisecond at a time while a non-blocking descriptor has nothing (or no
  // room) yet. Gives the count, 0 at the end of the input; other errors end the program with
  // node's message.
  $pagecalcMove: function(transfer, fd, pointer, length) {
    for (;;) {
      try {
        return transfer(fd, HEAPU8, pointer, length);
      } catch (error) {
        if (error.code === 'EOF') return 0;
        if (error.code !== 'EAGAIN') throw error;
        Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, 1);
      }
    }
  },

  fd_read__deps: ['$pagecalcMove'],
  fd_read: function(fd, iov, iovcnt, pnum) {
    var fs = require('fs');
    var total = 0;
    for (var i = 0; i < iovcnt; i++) {
      var pointer = HEAPU32[(iov >> 2) + 2 * i];
      var length = HEAPU32[(iov >> 2) + 2 * i + 1];
      if (length === 0) continue;
      var count = pagecalcMove(fs.readSync, fd, pointer, length);
      total += count;
      if (count < length) break;  // what the pipe has now: answer it before reading on
    }
    HEAPU32[pnum >> 2] = total;
    return 0;
  },

  fd_write__deps: ['$pagecalcMove'],
  fd_write__postset: '',
  fd_write: function(fd, iov, iovcnt, pnum) {
    var fs = require('fs');
    var total = 0;
    for (var i = 0; i < iovcnt; i++) {
      var pointer = HEAPU32[(iov >> 2) + 2 * i];
      var length = HEAPU32[(iov >> 2) + 2 * i + 1];
      for (var done = 0; done < length;) {
        done += pagecalcMove(fs.writeSync, fd, pointer + done, length - done);
      }
      total += length;
    }
    HEAPU32[pnum >> 2] = total;
    return 0;
  },
});
