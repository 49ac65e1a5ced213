(function () {
  'use strict';

  var LEFT = 37, RIGHT = 39, ENTER = 13;
  var slides = document.getElementsByTagName('section');
  var note = document.getElementById('note');
  var current = 0;

  // The Windows control gives a local page no localStorage, so there a cookie holds the state.
  function save() {
    var state = JSON.stringify({ slide: current, note: note.value });
    if (window.localStorage) {
      localStorage.setItem('tour', state);
    } else {
      document.cookie = 'tour=' + encodeURIComponent(state) + '; expires=Fri, 01 Jan 2100 00:00:00 GMT';
    }
  }

  function load() {
    if (window.localStorage) {
      return JSON.parse(localStorage.getItem('tour'));
    }
    var cookie = /(?:^|; )tour=([^;]+)/.exec(document.cookie);
    return cookie && JSON.parse(decodeURIComponent(cookie[1]));
  }

  function show(index) {
    current = Math.max(0, Math.min(index, slides.length - 1));
    for (var i = 0; i < slides.length; i++) {
      slides[i].className = i === current ? 'shown' : '';
    }
    document.getElementById('place').innerHTML = (current + 1) + ' of ' + slides.length;
    if (slides[current].contains(note)) {
      note.focus();
    } else {
      note.blur();
    }
  }

  // In the note, the arrows move the caret until it reaches an end.
  document.onkeydown = function (event) {
    var typing = event.target === note;
    if (event.keyCode === LEFT && !(typing && note.selectionEnd > 0)) {
      show(current - 1);
    } else if (event.keyCode === RIGHT && !(typing && note.selectionStart < note.value.length)) {
      show(current + 1);
    } else if (event.keyCode === ENTER && typing) {
      show(current + 1);
    }
  };
  document.getElementById('back').onclick = function () { show(current - 1); };
  document.getElementById('next').onclick = function () { show(current + 1); };

  // A page that closes its own window is not unloaded, so it saves first.
  document.getElementById('exit').onclick = function () {
    save();
    window.close();
  };
  window.onunload = save;

  var state = load() || { slide: 0, note: '' };
  note.value = state.note;
  show(state.slide);
})();
