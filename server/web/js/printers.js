// Printers: the installed printers, each with links to its papers and trays.
var app = new Vue({
  el: '#app',
  data: {
    printers: []
  },
  mounted: function () {
    var self = this;
    axios.get('http://localhost:2070/api/lmd/1/printers')
      .then(function (res) {
        if (Array.isArray(res.data)) self.printers = res.data;
      });
  }
});
