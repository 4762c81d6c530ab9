// Papers: the paper sizes of the printer named by the query "id".
function printerId() {
  var q = window.location.search;
  var i = q.indexOf('=');
  return i < 0 ? '' : decodeURIComponent(q.substring(i + 1));
}

var app = new Vue({
  el: '#app',
  data: {
    papers: []
  },
  mounted: function () {
    var self = this;
    axios.get('http://localhost:2070/api/lmd/1/papers?id=' + encodeURIComponent(printerId()))
      .then(function (res) {
        if (Array.isArray(res.data)) self.papers = res.data;
      });
  }
});
