// SPDX-License-Identifier: GPL-3.0-or-later
// core.answer(requestLine) → the answer line, as spulino_answer gives it, for a request of any
// length. ccall and cwrap copy a string argument onto the module's stack, which a pasted text of
// a megabyte or more overruns; here the request goes through the heap instead.
Module['answer'] = function(requestLine) {
  var size = lengthBytesUTF8(requestLine) + 1;
  var request = _malloc(size);
  if (!request) return '{"error":"the request is too large"}';
  stringToUTF8(requestLine, request, size);
  var answer = UTF8ToString(_spulino_answer(request));
  _free(request);
  return answer;
};
