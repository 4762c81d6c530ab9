// Home: the server's version.
var app = new Vue({
  el: '#app',
  data: {
    version: '',
    error: ''
  },
  mounted: function () {
    var self = this;
    axios.get('/api/lmd/1/version')
      .then(function (res) {
        if (res.status === 200 && res.data) {
          self.version = res.data.version;
        }
      })
      .catch(function (err) {
        if (err.response && err.response.status === 403) {
          self.error = 'バージョン取得エラー';
        }
      });
  }
});
