#include "morphology/cluster_rules.h"

namespace kv {

namespace {

// Each text is stored as literals joined end to end; where two meet, two
// full stops stand together, which no probe can match.
constexpr std::string_view ImpermissibleLiterals[5][2] = {
    {".bb.bc.bf.bx.bk.bp.bs.bt.cb.cc.cd.cg.cx.cj.cs.cv.cz.",
     ".dc.dd.df.dx.dk.dp.ds.dt.fb.fd.ff.fg.fj.fv.fz."},
    {".gc.gf.gg.gx.gk.gp.gs.gt.jc.jf.jx.jj.jk.jp.js.jt.jz.", ".kb.kd.kg.kx.kj.kk.kv.kz."},
    {".ll.mm.mz.nn.pb.pd.pg.pj.pp.pv.pz.", ".rr.sb.sc.sd.sg.sj.ss.sv.sz."},
    {".tb.td.tg.tj.tt.tv.tz.vc.vf.vx.vk.vp.vs.vt.vv.", ".xb.xc.xd.xg.xx.xj.xk.xv.xz."},
    {".zc.zf.zx.zj.zk.zp.zs.zt.zz.", ".ndj.ndz.ntc.nts."},
};

// Only the last literal closes itself; each one before is closed by the
// opening full stop of the next.
constexpr std::string_view InitialLiterals[5] = {
    ".bl.br.cf.ck.cl.cm.cn.cp.cr.ct",        ".dj.dr.dz.fl.fr.gl.gr",
    ".jb.jd.jg.jm.jv.kl.kr.ml.mr.pl.pr",     ".sf.sk.sl.sm.sn.sp.sr.st",
    ".tc.tr.ts.vl.vr.xl.xr.zb.zd.zg.zm.zv.",
};

bool HoldsEntry(const ClusterText& text, std::string_view cluster) {
  Text255 probe = ".";
  probe.Append(cluster);
  probe.Append('.');
  return text.view().find(probe.view()) != std::string_view::npos;
}

}  // namespace

void InitClusterTables(ClusterTables& tables) {
  for (int t = 1; t <= 5; ++t) {
    ClusterText& text = tables.ImpermissibleClusters[static_cast<std::size_t>(t)];
    text.Clear();
    text.Append(ImpermissibleLiterals[t - 1][0]);
    text.Append(ImpermissibleLiterals[t - 1][1]);
  }
  tables.PermissibleInitials.Clear();
  for (std::string_view literal : InitialLiterals) tables.PermissibleInitials.Append(literal);
}

bool ClusterForbidden(const ClusterTables& tables, std::string_view cluster) {
  for (const ClusterText& text : tables.ImpermissibleClusters) {
    if (HoldsEntry(text, cluster)) return true;
  }
  return false;
}

bool IsPermissibleInitial(const ClusterTables& tables, std::string_view pair) {
  return HoldsEntry(tables.PermissibleInitials, pair);
}

}  // namespace kv
