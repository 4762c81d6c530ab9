// Sites: the origins allowed to use the public interface; changes go to the server from this page only.
var app = new Vue({
  el: '#app',
  data: {
    origins: [],
    entry: '',
    error: ''
  },
  methods: {
    show: function (res) {
      if (res.data && Array.isArray(res.data.origins)) this.origins = res.data.origins;
      this.error = '';
    },
    fail: function (err) {
      this.error = err.response && typeof err.response.data === 'string' && err.response.data
        ? err.response.data.trim() : 'The list could not be changed.';
    },
    add: function () {
      var self = this;
      var origin = self.entry.trim();
      if (!origin) return;
      axios.post('/api/lmd/1/origins?add=' + encodeURIComponent(origin))
        .then(function (res) { self.show(res); self.entry = ''; })
        .catch(function (err) { self.fail(err); });
    },
    remove: function (origin) {
      var self = this;
      axios.post('/api/lmd/1/origins?remove=' + encodeURIComponent(origin))
        .then(function (res) { self.show(res); })
        .catch(function (err) { self.fail(err); });
    }
  },
  mounted: function () {
    var self = this;
    axios.get('/api/lmd/1/origins')
      .then(function (res) { self.show(res); })
      .catch(function (err) { self.fail(err); });
  }
});
