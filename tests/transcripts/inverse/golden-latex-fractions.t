# The golden LaTeX of inverse in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex inverse
stdin:
2,1
5,3
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Обратная матрица}
\[
\left(\begin{array}{rr}
2 & 1 \\
5 & 3
\end{array}\right)
\]
\medskip

\[
\renewcommand{\arraystretch}{1.6}
\mathrel{\phantom{\sim}}\quad
\left(\begin{array}{rr|rr}
2 & 1 & 1 & 0 \\
5 & 3 & 0 & 1
\end{array}\right)
\begin{array}{l}
\cdot\frac{1}{2} \\
+\,\text{стр.}\,1\cdot\left(-\frac{5}{2}\right)
\end{array}
\]
\[
\renewcommand{\arraystretch}{1.6}
\sim\quad
\left(\begin{array}{rr|rr}
1 & \frac{1}{2} & \frac{1}{2} & 0 \\
0 & \frac{1}{2} & -\frac{5}{2} & 1
\end{array}\right)
\begin{array}{l}
\vphantom{\frac{1}{1}}+\,\text{стр.}\,2\cdot\left(-1\right) \\
\vphantom{\frac{1}{1}}\cdot2
\end{array}
\]
\[
\sim\quad
\left(\begin{array}{rr|rr}
1 & 0 & 3 & -1 \\
0 & 1 & -5 & 2
\end{array}\right)
\]
\textbf{Обратная матрица:}
\[
\left(\begin{array}{rr}
3 & -1 \\
-5 & 2
\end{array}\right)
\]
\[ A\cdot {A}^{-1}=E \]
\[ {c}_{11}=2\cdot 3+1\cdot \left(-5\right)=1 \]
\[ {c}_{12}=2\cdot \left(-1\right)+1\cdot 2=0 \]
\[ {c}_{21}=5\cdot 3+3\cdot \left(-5\right)=0 \]
\[ {c}_{22}=5\cdot \left(-1\right)+3\cdot 2=1 \]
\[
\left(\begin{array}{rr}
1 & 0 \\
0 & 1
\end{array}\right)
\]
\end{document}
stderr:
status: 0
